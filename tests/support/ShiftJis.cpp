/*
 * Converts between UTF-8 and code page 932 through one small table, read in both directions. Each
 * function walks its input a whole character at a time and copies ASCII as it is. A character
 * outside the table fails the test, is left out of the result, and the walk goes on.
 */
#include "ShiftJis.h"

#include <gtest/gtest.h>

#include "Utf8.h"

namespace {

struct Pair {
    const char* utf8;
    const char* sjis;
};

const Pair kTable[] = {
    {"ソ", "\x83\x5c"}, {"表", "\x95\x5c"}, {"能", "\x94\x5c"}, {"予", "\x97\x5c"}, {"ダ", "\x83\x5f"},
    {"ポ", "\x83\x7c"}, {"ー", "\x81\x5b"}, {"年", "\x94\x4e"}, {"報", "\x95\xf1"}, {"告", "\x8d\x90"},
    {"書", "\x8f\x91"}, {"ｱ", "\xb1"},
};

} // namespace

// Repeats the characters of kTable, so an addition belongs in both.
const char* const kShiftJisCharacters[] = {"ソ", "表", "能", "予", "ダ", "ポ", "ー", "年", "報", "告", "書", "ｱ"};
const size_t kShiftJisCharacterCount = std::size(kShiftJisCharacters);

std::string ToShiftJis(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t length = Utf8SequenceLength(utf8, i);
        if (length == 1) {
            out += utf8[i++];
            continue;
        }
        // A length of 0 still takes one byte; an empty piece would never move i forward.
        const std::string character = length == 0 ? utf8.substr(i, 1) : utf8.substr(i, length);
        bool found = false;
        for (const Pair& p : kTable) {
            if (character == p.utf8) {
                out += p.sjis;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no code page 932 form in the test table: " << character;
        i += character.size();
    }
    return out;
}

std::string FromShiftJis(const std::string& sjis)
{
    std::string out;
    for (size_t i = 0; i < sjis.size();) {
        const auto byte = static_cast<unsigned char>(sjis[i]);
        if (byte < 0x80) {
            out += sjis[i++];
            continue;
        }
        // 0x83 is a lead byte, so 0x83 0x5C is taken as one character and its 0x5C is not read as
        // a backslash; 0xB1 stands alone. A lead byte at the end yields one byte, which matches no
        // entry.
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        const std::string character = sjis.substr(i, lead ? 2 : 1);
        bool found = false;
        for (const Pair& p : kTable) {
            if (character == p.sjis) {
                out += p.utf8;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "not a character of the test table (a cut one?)";
        i += character.size();
    }
    return out;
}
