#include "StrToInt.h"

#include <cstdint>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

int StrToIntDef(const std::string& text, int def)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return def;

    if (text[i] == '$') {
        ++i;
        const size_t digits = text.size() - i;
        if (digits == 0 || digits > 8)
            return def;
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const int v = HexValue(text[i]);
            if (v < 0)
                return def;
            value = value * 16 + static_cast<std::uint32_t>(v);
        }
        if (negative)
            value = 0u - value;
        return static_cast<int>(static_cast<std::int32_t>(value));
    }

    std::int64_t value = 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return def;
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            return def;
    }
    return static_cast<int>(negative ? -value : value);
}
