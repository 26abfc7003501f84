#include "Utf8.h"

std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80;   // the range of the second byte, narrowed
    unsigned char high = 0xBF;  // where overlong forms and surrogates lie
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0;
        if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - pos < length)
        return 0;
    if (byte(pos + 1) < low || byte(pos + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(pos + k) < 0x80 || byte(pos + k) > 0xBF)
            return 0;
    }
    return length;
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
