#pragma once
#include <string>

// The system's ANSI code page, as far as the core needs it: where double-byte
// characters start, and how to show ANSI text in a UTF-8 message.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual bool IsLeadByte(unsigned char byte) const = 0;
    virtual std::string ToUtf8(const std::string& ansi) const = 0;
};
