#pragma once
#include <cstddef>
#include <string>

// How the core's byte rules see the text they walk: where a character of
// more than one byte starts, how long it is, and how Windows counts it.
// The program's text is UTF-8 (Utf8CodePage); the ANSI code pages stay
// describable so that both roads can be compared.
class CodePage {
public:
    virtual ~CodePage() = default;
    // True for the first byte of a double-byte character whose second byte
    // may look like an ASCII character; never so in UTF-8.
    virtual bool IsLeadByte(unsigned char byte) const = 0;
    virtual std::string ToUtf8(const std::string& text) const = 0;
    // How many UTF-16 units the text takes once Windows sees it: the unit
    // that the system's path limits count in.
    virtual std::size_t Utf16Length(const std::string& text) const = 0;
    // The bytes of the character at pos, which is below s.size(); a
    // character cut off by the end of s counts one byte.
    virtual std::size_t CharLength(const std::string& s, std::size_t pos) const
    {
        return IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
    }
};
