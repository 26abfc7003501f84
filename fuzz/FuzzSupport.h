#pragma once
// What every fuzz target shares: regional data, a reader that turns the
// fuzzer's bytes into arguments, and a check that stops the run loudly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DateTime.h"
#include "FormatSettings.h"
#include "JapaneseEras.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A failed property aborts, which both libFuzzer and the replay report as a failure.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

// Texts are UTF-8, as in the program.

// Hands out the input front to back; once it is used up, every read gives zeros
// or the empty string, so that any input makes a whole set of arguments.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::int32_t Int()
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<std::uint32_t>(Byte()) << (8 * k);
        return static_cast<std::int32_t>(v);
    }
    // Up to the next newline, which is consumed and not returned.
    std::string Line()
    {
        std::string s;
        while (pos_ < size_ && data_[pos_] != '\n')
            s.push_back(static_cast<char>(data_[pos_++]));
        if (pos_ < size_)
            ++pos_;
        return s;
    }
    std::string Rest()
    {
        std::string s(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return s;
    }
    bool Empty() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

inline int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// A date of years 1 to 9999 that the calendar holds, from ten bytes.
inline DateTime ValidDate(Input& in)
{
    DateTime t;
    t.year = 1 + in.U16() % 9999;
    t.month = 1 + in.Byte() % 12;
    t.day = 1 + in.Byte() % DaysInMonth(t.year, t.month);
    t.hour = in.Byte() % 24;
    t.minute = in.Byte() % 60;
    t.second = in.Byte() % 60;
    t.millisecond = in.U16() % 1000;
    return t;
}

// Any values at all, as a broken clock might give them.
inline DateTime AnyDate(Input& in)
{
    DateTime t;
    t.year = in.Int();
    t.month = in.Int();
    t.day = in.Int();
    t.hour = in.Int();
    t.minute = in.Int();
    t.second = in.Int();
    t.millisecond = in.Int();
    return t;
}

// The low bit of the first byte picks a valid date or any values.
inline DateTime SomeDate(Input& in, bool& valid)
{
    valid = (in.Byte() & 1) == 0;
    return valid ? ValidDate(in) : AnyDate(in);
}

// English names and the program's Japanese eras.
inline FormatSettings TestFormatSettings()
{
    FormatSettings fs;
    fs.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    fs.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    fs.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    fs.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    fs.timeAMString = "午前";
    fs.timePMString = "午後";
    fs.eras = JapaneseEras();
    return fs;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
inline bool IsWellFormedUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c == 0xE0) { n = 2; lo = 0xA0; }
        else if (c == 0xED) { n = 2; hi = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) n = 2;
        else if (c == 0xF0) { n = 3; lo = 0x90; }
        else if (c >= 0xF1 && c <= 0xF3) n = 3;
        else if (c == 0xF4) { n = 3; hi = 0x8F; }
        else return false;
        if (i + n >= s.size())   // cut off by the end
            return false;
        const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
        if (c1 < lo || c1 > hi)
            return false;
        for (std::size_t k = 2; k <= n; ++k) {
            const unsigned char ck = static_cast<unsigned char>(s[i + k]);
            if (ck < 0x80 || ck > 0xBF)
                return false;
        }
        i += n + 1;
    }
    return true;
}

// True when position i of s starts a character, or is its end.
inline bool IsCharBoundary(const std::string& s, std::size_t i)
{
    return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

} // namespace fuzz
