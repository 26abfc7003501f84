#include "WinText.h"

#include <windows.h>

namespace {

std::wstring ToWide(UINT codePage, const std::string& text)
{
    if (text.empty())
        return std::wstring();
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), n);
    return wide;
}

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

size_t CharUnits(const std::wstring& s, size_t i)
{
    return IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]) ? 2 : 1;
}

std::wstring Utf8ToWide(const std::string& utf8) { return ToWide(CP_UTF8, utf8); }
std::wstring AnsiToWide(const std::string& ansi) { return ToWide(CP_ACP, ansi); }

std::wstring WithoutUnpairedSurrogates(const std::wstring& wide)
{
    std::wstring out = wide;
    for (size_t i = 0; i < out.size(); i += CharUnits(out, i)) {
        if ((IsHighSurrogate(out[i]) || IsLowSurrogate(out[i])) && CharUnits(out, i) == 1)
            out[i] = 0xFFFD;
    }
    return out;
}

std::string WideToUtf8(const std::wstring& wide)
{
    const std::wstring valid = WithoutUnpairedSurrogates(wide);
    if (valid.empty())
        return std::string();
    const int size = static_cast<int>(valid.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, valid.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, valid.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::optional<std::string> WideToUtf8Exact(const std::wstring& wide)
{
    if (WithoutUnpairedSurrogates(wide) != wide)
        return std::nullopt;
    return WideToUtf8(wide);
}

std::optional<std::string> WideToAnsi(const std::wstring& wide)
{
    return WideToAnsi(wide, SystemAnsiConverter());
}

std::optional<std::string> WideToAnsi(const std::wstring& wide, const AnsiConverter& ansi)
{
    if (wide.empty())
        return std::string();
    const UINT codePage = ansi.CodePage();
    // UTF-8 takes no mapping flags and no default character: Windows refuses
    // the call otherwise. It has no best fit to avoid, and what it cannot
    // hold (an unpaired surrogate) the round trip below finds.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const int size = static_cast<int>(wide.size());
    const int n = ansi.WideToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultOut);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(n), '\0');
    if (ansi.WideToMultiByte(codePage, flags, wide.data(), size, bytes.data(), n, nullptr, usedDefaultOut) != n)
        return std::nullopt;
    // Some code pages ignore the flag; only an exact round trip is trusted.
    if (usedDefault || ToWide(codePage, bytes) != wide)
        return std::nullopt;
    return bytes;
}

std::wstring FirstCharacterOutsideAnsi(const std::wstring& wide)
{
    return FirstCharacterOutsideAnsi(wide, SystemAnsiConverter());
}

std::wstring FirstCharacterOutsideAnsi(const std::wstring& wide, const AnsiConverter& ansi)
{
    for (size_t i = 0; i < wide.size(); i += CharUnits(wide, i)) {
        const std::wstring character = wide.substr(i, CharUnits(wide, i));
        if (!WideToAnsi(character, ansi))
            return character;
    }
    return std::wstring();
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    const std::wstring x = Utf8ToWide(a);
    const std::wstring y = Utf8ToWide(b);
    return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()), TRUE) ==
           CSTR_EQUAL;
}
