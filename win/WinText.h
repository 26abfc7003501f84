#pragma once
#include <optional>
#include <string>

// Conversions between the program's three text forms: UTF-16 for the
// Windows W API, the ANSI code page for paths and settings, UTF-8 for
// messages built in the core.
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
std::wstring AnsiToWide(const std::string& ansi);
// Without best-fit mapping: nullopt when the code page cannot hold every
// character exactly ("café" must never become another file's "cafe").
std::optional<std::string> WideToAnsi(const std::wstring& wide);
// What the user typed, for text that is checked afterwards: a character
// that the code page cannot hold becomes "?", never a look-alike.
std::string WideToAnsiMarked(const std::wstring& wide);
