#include "Utf8.h"

namespace {

// The well-formed byte sequences: each lead byte's length and the range its
// second byte must lie in (the later bytes are 0x80 to 0xBF).
struct Lead {
    unsigned char first, last;
    std::size_t length;
    unsigned char low, high;
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},   // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},   // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},   // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},   // nothing past U+10FFFF
};

} // namespace

std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80)
        return 1;
    for (const Lead& lead : kLeads) {
        if (b0 < lead.first || b0 > lead.last)
            continue;
        if (s.size() - pos < lead.length || byte(pos + 1) < lead.low || byte(pos + 1) > lead.high)
            return 0;
        for (std::size_t k = 2; k < lead.length; ++k) {
            if (byte(pos + k) < 0x80 || byte(pos + k) > 0xBF)
                return 0;
        }
        return lead.length;
    }
    return 0;
}

bool IsWellFormedUtf8(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t length = Utf8SequenceLength(s, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t Utf16Length(std::string_view s)
{
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t length = Utf8SequenceLength(s, pos);
        units += length == 4 ? 2 : 1;
        pos += length == 0 ? 1 : length;
    }
    return units;
}

std::size_t Utf8CharLength(std::string_view s, std::size_t pos)
{
    const std::size_t length = Utf8SequenceLength(s, pos);
    return length == 0 ? 1 : length;
}
