#pragma once
#include <optional>
#include <string>

#include "AnsiConverter.h"

// The program's text is UTF-8 inside and UTF-16 at the Windows W API; the
// system's ANSI code page is met only in the settings file on disk.

std::wstring Utf8ToWide(const std::string& utf8);
// Exactly: nullopt when wide is not valid UTF-16 (an unpaired surrogate,
// which an NTFS name may hold). For names, which must stay the same file.
std::optional<std::string> WideToUtf8Exact(const std::wstring& wide);
// For text that is shown or measured: an unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(const std::wstring& wide);
// The same with U+FFFD in place of each unpaired surrogate, still UTF-16.
std::wstring WithoutUnpairedSurrogates(const std::wstring& wide);

// The first unit of a character past U+FFFF, whose second is still to come.
bool IsHighSurrogate(wchar_t unit);
// The units of the character at i: two for a surrogate pair, else one.
size_t CharUnits(const std::wstring& s, size_t i);

// Whether two UTF-8 texts are the same ignoring case as the file system
// and the profile service ignore it: by the system's own uppercasing.
bool SameIgnoringCase(const std::string& a, const std::string& b);

std::wstring AnsiToWide(const std::string& ansi);
// Without best-fit mapping: nullopt when the code page cannot hold every
// character exactly ("café" must never become another file's "cafe"). A
// code page of UTF-8 (65001) holds every valid text.
std::optional<std::string> WideToAnsi(const std::wstring& wide);
std::optional<std::string> WideToAnsi(const std::wstring& wide, const AnsiConverter& ansi);
// The first character (one or two units) that the ANSI code page cannot
// hold exactly; empty when it holds them all.
std::wstring FirstCharacterOutsideAnsi(const std::wstring& wide);
std::wstring FirstCharacterOutsideAnsi(const std::wstring& wide, const AnsiConverter& ansi);
