// A settings file saved as UTF-8: how it is told from one in the code page,
// read and written whole.
#include <gtest/gtest.h>

#include <map>

#include "ProfileText.h"

namespace {

// The mark decides at once, even if broken bytes follow. Without it the text must be well formed
// and hold something beyond ASCII; pure ASCII reads the same either way and is left to the code
// page.
TEST(ProfileText, AFileIsUtf8WithItsMarkOrWhenItIsWellFormedUtf8BeyondAscii)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    // In Shift_JIS 年 is 94 4E, and 94 cannot start a UTF-8 character. C3 BD is a complete pair,
    // but in C3 BD C4 the last byte opens a sequence that the line end breaks. The UTF-16 case
    // gives its length of 6 because a string built from a plain literal would end at the first
    // zero byte.
    const Case cases[] = {
        {"the mark", "\xEF\xBB\xBF[Section]\r\nDateFormat=yy\r\n", true},
        {"the mark, then bytes that are no UTF-8", "\xEF\xBB\xBF[Section]\r\nDateFormat=yy\x94\x4E\r\n", true},
        {"UTF-8 without the mark", "[Section]\r\nDateFormat=yyyy\xE5\xB9\xB4\r\n", true},
        {"Shift_JIS 年", "[Section]\r\nDateFormat=yyyy\x94\x4E\r\n", false},
        {"ASCII only", "[Section]\r\nDateFormat=yy\r\n", false},
        {"an empty file", "", false},
        // Half-width ﾃｽ in Shift_JIS are also the UTF-8 of ý: the file is
        // taken for UTF-8, and the pattern reads yyyyý.
        {"Shift_JIS ﾃｽ", "[Section]\r\nDateFormat=yyyy\xC3\xBD\r\n", true},
        // A third half-width character breaks the sequence: the code page.
        {"Shift_JIS ﾃｽﾄ", "[Section]\r\nDateFormat=yyyy\xC3\xBD\xC4\r\n", false},
        {"UTF-16 with its mark", std::string("\xFF\xFE[\0S\0", 6), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUtf8Profile(c.bytes), c.utf8) << c.what;
}

TEST(ProfileText, TheTextDropsTheMarkAndGivesABrokenByteAsTheReplacementCharacter)
{
    EXPECT_EQ(Utf8ProfileText("\xEF\xBB\xBF[S]\r\nK=\xE5\xB9\xB4"), "[S]\r\nK=\xE5\xB9\xB4");
    // Only the broken byte is replaced; the N after it is kept.
    EXPECT_EQ(Utf8ProfileText("\xEF\xBB\xBFK=yy\x94N"), "K=yy\xEF\xBF\xBDN");
    // A character cut short gives one replacement for each of its bytes, here two for the two that
    // are left of 年.
    EXPECT_EQ(Utf8ProfileText("K=\xE5\xB9"), "K=\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Collects the three settings found in the section. A key that is absent gets no entry, so the
// tables can tell a missing key from one with an empty value. maxBytes goes straight to
// SectionOfText as the limit for a value.
std::map<std::string, std::string> Read(const std::string& text, std::size_t maxBytes = 2047)
{
    std::map<std::string, std::string> values;
    const ProfileSection keys = SectionOfText(text, "Section", maxBytes);
    for (const char* key : {"HistoryType", "DateFormat", "StayOnTop"}) {
        if (const std::string* value = keys.Find(key))
            values[key] = *value;
    }
    return values;
}

// Names of sections and keys match in any case and with blanks around them. The first section of a
// name and the first line of a key win: in the case with two sections StayOnTop is not found,
// because it stands only in the second. Lines before any section header belong to none.
TEST(ProfileText, TheSectionIsReadAsTheProfileServiceReadsIt)
{
    using Values = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::string text;
        Values values;
    };
    const Case cases[] = {
        {"plain", "[Section]\r\nHistoryType=0\r\nDateFormat=yyyy年\r\n", {{"HistoryType", "0"}, {"DateFormat", "yyyy年"}}},
        {"line ends of LF only", "[Section]\nDateFormat=yy\nStayOnTop=0", {{"DateFormat", "yy"}, {"StayOnTop", "0"}}},
        {"blanks and quotes", "  [ section ]  \r\n  dateformat =  \" yy \"  \r\n", {{"DateFormat", " yy "}}},
        {"a key twice: the first", "[Section]\r\nDateFormat=first\r\nDATEFORMAT=second\r\n", {{"DateFormat", "first"}}},
        {"other sections", "[Other]\r\nDateFormat=other\r\n[Section]\r\nDateFormat=日\r\n[Next]\r\nStayOnTop=0\r\n",
         {{"DateFormat", "日"}}},
        {"the section twice: the first", "[Section]\r\nDateFormat=a\r\n[Section]\r\nStayOnTop=0\r\n", {{"DateFormat", "a"}}},
        {"comments and lines without a key", "[Section]\r\n;DateFormat=no\r\nHistoryType\r\nStayOnTop=0\r\n",
         {{"StayOnTop", "0"}}},
        {"no section", "DateFormat=yy\r\n", {}},
        {"an empty text", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text), c.values) << c.what;
    // The cut never splits a character: 年 takes three bytes.
    EXPECT_EQ(Read("[Section]\r\nDateFormat=y年年\r\n", 6), (Values{{"DateFormat", "y年"}}));
    // The value is 1 + 3 + 3 = 7 bytes, so a limit of 7 keeps it whole. The limit of 6 above falls
    // inside the second 年, which is dropped entirely, leaving 4 bytes.
    EXPECT_EQ(Read("[Section]\r\nDateFormat=y年年\r\n", 7), (Values{{"DateFormat", "y年年"}}));
}

// A line that is replaced keeps the spelling of its key but loses the blanks around "=":
// "DateFormat = old" becomes "DateFormat=yyyy年". Comments, other sections and later duplicates of
// a key keep their text.
TEST(ProfileText, KeysAreStoredAsTheProfileServiceStoresThemAndEveryOtherLineStays)
{
    // The order matters: keys that the section lacks are added in this order.
    const StoredKeys keys = {{"HistoryType", "1"}, {"DateFormat", "yyyy年"}, {"StayOnTop", "0"}};
    struct Case {
        const char* what;
        std::string text;
        std::string written;
    };
    // The case that ends in "b=2" shows two more rules: line ends of LF alone come out as CRLF,
    // and a last line without an end gets one before the new section is added.
    const Case cases[] = {
        {"in place, in the key's own spelling", "[Section]\r\nstayontop=1\r\nDateFormat = old\r\nHistoryType=0\r\n",
         "[Section]\r\nstayontop=0\r\nDateFormat=yyyy年\r\nHistoryType=1\r\n"},
        {"missing keys after the section's last line, before its blank lines",
         "; 設定\r\n[Section]\r\nDateFormat=old\r\n\r\n[Other]\r\na=1\r\n",
         "; 設定\r\n[Section]\r\nDateFormat=yyyy年\r\nHistoryType=1\r\nStayOnTop=0\r\n\r\n[Other]\r\na=1\r\n"},
        {"a missing section at the end", "[Other]\nb=2", "[Other]\r\nb=2\r\n[Section]\r\nHistoryType=1\r\nDateFormat=yyyy年\r\nStayOnTop=0\r\n"},
        {"an empty file", "", "[Section]\r\nHistoryType=1\r\nDateFormat=yyyy年\r\nStayOnTop=0\r\n"},
        {"the first of a key twice, and comments kept",
         "[Section]\r\n;DateFormat=commented\r\nDateFormat=a\r\nDateFormat=b\r\nHistoryType=1\r\nStayOnTop=0\r\n",
         "[Section]\r\n;DateFormat=commented\r\nDateFormat=yyyy年\r\nDateFormat=b\r\nHistoryType=1\r\nStayOnTop=0\r\n"},
        {"in the first section of the name", "[Section]\r\nHistoryType=0\r\n[section]\r\nDateFormat=x\r\n",
         "[Section]\r\nHistoryType=1\r\nDateFormat=yyyy年\r\nStayOnTop=0\r\n[section]\r\nDateFormat=x\r\n"},
    };
    for (const Case& c : cases) {
        // The result is also read again with Read. Since reading takes the first section and the
        // first line of a key, this fails if a value was written to a later duplicate, where it
        // would have no effect.
        const std::string written = WithKeys(c.text, "Section", keys);
        EXPECT_EQ(written, c.written) << c.what;
        // What is written reads back.
        EXPECT_EQ(Read(written), (std::map<std::string, std::string>{{"HistoryType", "1"}, {"DateFormat", "yyyy年"},
                                                                    {"StayOnTop", "0"}}))
            << c.what;
    }
}

} // namespace
