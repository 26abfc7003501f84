#include <gtest/gtest.h>

#include <string>

#include "Utf8.h"

namespace {

TEST(Utf8, SequencesAreTakenWholeOrNotAtAll)
{
    struct Case {
        std::string text;
        size_t length;   // of the sequence at 0
    } const cases[] = {
        {"a", 1},
        {"é", 2},
        {"表", 3},
        {"\U0001F600", 4},
        {"\x80", 0},               // a continuation byte alone
        {"\xC0\x80", 0},           // an overlong NUL
        {"\xE0\x80\x80", 0},       // an overlong three-byte form
        {"\xED\xA0\x80", 0},       // an encoded surrogate
        {"\xF4\x90\x80\x80", 0},   // past U+10FFFF
        {"\xE8\xA1", 0},           // cut off
        {"\xF5\x80\x80\x80", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8SequenceLength(c.text, 0), c.length) << c.text;
        EXPECT_EQ(IsWellFormedUtf8(c.text), c.length == c.text.size()) << c.text;
    }
}

TEST(Utf8, Utf16UnitsAreWhatWindowsCounts)
{
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("C:\\a.txt"), 8u);
    EXPECT_EQ(Utf16Length("報告書"), 3u);
    EXPECT_EQ(Utf16Length("\U0001F600.txt"), 6u);   // past U+FFFF: a pair
    EXPECT_EQ(Utf16Length("a\x80" "b"), 3u);          // a stray byte becomes one U+FFFD
}

TEST(Utf8CharLength, TakesACharacterWholeAndAStrayByteAlone)
{
    const std::string s = "a表\U0001F600\xE8";
    EXPECT_EQ(Utf8CharLength(s, 0), 1u);
    EXPECT_EQ(Utf8CharLength(s, 1), 3u);
    EXPECT_EQ(Utf8CharLength(s, 4), 4u);
    EXPECT_EQ(Utf8CharLength(s, 8), 1u);   // a cut sequence counts one byte
    EXPECT_EQ(Utf16Length(s), 5u);
}

} // namespace
