#pragma once
#include <cstddef>
#include <string>

// The system's ANSI code page, as far as the core needs it: where double-byte
// characters start, and how to show ANSI text in a UTF-8 message.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual bool IsLeadByte(unsigned char byte) const = 0;
    virtual std::string ToUtf8(const std::string& ansi) const = 0;
    // How many UTF-16 units the text takes once Windows sees it: the unit
    // that the system's path limits count in.
    virtual std::size_t Utf16Length(const std::string& ansi) const = 0;
};
