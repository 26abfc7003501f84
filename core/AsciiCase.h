#pragma once
// Letter case for ASCII only, as the keywords of formats and settings files,
// device names and a final path's drive letter compare; every other byte,
// UTF-8 included, stays as it is.
#include <algorithm>
#include <string>
#include <string_view>

inline char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

inline bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameIgnoringAsciiCase(text.substr(0, start.size()), start);
}
