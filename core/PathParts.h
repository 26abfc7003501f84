#pragma once
// The class library's path routines, on UTF-8 paths. They look for ASCII
// bytes only (a backslash, a colon, a dot), and no byte of a multi-byte
// UTF-8 character is an ASCII byte, so a separator is never found inside a
// character: the rule that double-byte code pages needed holds here by
// construction.
#include <string>
#include <string_view>

// Index of the last byte of s that is one of delimiters, or npos.
size_t LastDelimiter(std::string_view delimiters, const std::string& s);

// Up to and including the last backslash or colon; empty when there is none.
std::string ExtractFilePath(const std::string& path);
// After the last backslash or colon.
std::string ExtractFileName(const std::string& path);
// From the name's last dot to the end; empty when the name has no dot.
std::string ExtractFileExt(const std::string& path);
// The directory part without its closing backslash, unless that is a root's.
std::string ExtractFileDir(const std::string& path);
// The path with its extension replaced by ext (which may be empty).
std::string ChangeFileExt(const std::string& path, const std::string& ext);
