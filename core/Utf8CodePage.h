#pragma once
#include "CodePage.h"
#include "Utf8.h"

// The program's own text: no byte of a multi-byte UTF-8 character is an
// ASCII character, so the byte rules never need to step over one, but a
// character is still taken whole where one is cut out on its own.
class Utf8CodePage final : public CodePage {
public:
    bool IsLeadByte(unsigned char) const override { return false; }
    std::string ToUtf8(const std::string& text) const override { return text; }
    std::size_t Utf16Length(const std::string& text) const override { return ::Utf16Length(text); }
    std::size_t CharLength(const std::string& s, std::size_t pos) const override
    {
        const std::size_t length = Utf8SequenceLength(s, pos);
        return length == 0 ? 1 : length;
    }
};
