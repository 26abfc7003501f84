#pragma once
#include <string>
#include <string_view>
#include "CodePage.h"

// The class library's path routines on ANSI paths. A separator is sought by
// character: the second byte of a double-byte character (Shift-JIS puts 0x5C
// there) is never taken for a backslash, a colon or a dot.

// Index of the last single-byte character of s that is one of delimiters
// (trail bytes never count), or npos.
size_t LastDelimiter(std::string_view delimiters, const std::string& s, const CodePage& cp);

// Up to and including the last backslash or colon; empty when there is none.
std::string ExtractFilePath(const std::string& path, const CodePage& cp);
// After the last backslash or colon.
std::string ExtractFileName(const std::string& path, const CodePage& cp);
// From the name's last dot to the end; empty when the name has no dot.
std::string ExtractFileExt(const std::string& path, const CodePage& cp);
// The directory part without its closing backslash, unless that is a root's.
std::string ExtractFileDir(const std::string& path, const CodePage& cp);
// The path with its extension replaced by ext (which may be empty).
std::string ChangeFileExt(const std::string& path, const std::string& ext, const CodePage& cp);
