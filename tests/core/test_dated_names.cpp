/*
 * Checks how an item's name gets its date: the extension is set aside, an older date in the
 * pattern's shape is taken off the chosen end, and today's date text is put there. MakeDatedName
 * joins these steps, and the tests also call the date text, folder name and stripping functions on
 * their own. Expected texts rest on the fake clock, which stands at 14 February 2004, 09:05. The
 * last test feeds in random names to show that no UTF-8 character is ever split.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "Fakes.h"
#include "Utf8.h"
#include "uGlobal.h"

namespace {

// The name is given without its folder, which the test puts in front. The position is the number
// kept in the settings and goes through DatePlaceOf.
struct DatedNameCase {
    const char* name;
    const char* pattern;
    int position;
    const char* expected;
};

class DatedNameTable : public ::testing::TestWithParam<DatedNameCase> {};

TEST_P(DatedNameTable, GivesTheDatedName)
{
    FakeSystem fake;
    const DatedNameCase& c = GetParam();
    const std::string path = std::string("C:\\Docs\\") + c.name;
    EXPECT_EQ(MakeDatedName(path, c.pattern, DatePlaceOf(c.position), fake.system), c.expected)
        << c.name << " with \"" << c.pattern << "\" at " << c.position;
}

// The rows show how an older date is recognised. Digits in the date text match a digit run of any
// length, even none, while other characters must match exactly. So "1-2-3" and "-02-13" both pass
// for yyyy-mm-dd, but "20040213report" lacks the first hyphen and is kept whole. If the name runs
// out before the date text does, all of it is taken: "2004.txt" becomes "2004-02-14.txt".
INSTANTIATE_TEST_SUITE_P(
    Valentine2004, DatedNameTable,
    ::testing::Values(
        DatedNameCase{"2004-02-13report.doc", "yyyy-mm-dd", 0, "2004-02-14report.doc"},
        DatedNameCase{"2004-02-13report.doc", "yyyy-mm-dd", 1, "2004-02-13report2004-02-14.doc"},
        DatedNameCase{"report.doc", "yyyy-mm-dd", 0, "2004-02-14report.doc"},
        DatedNameCase{"report.doc", "yyyy-mm-dd", 1, "report2004-02-14.doc"},
        DatedNameCase{"report2004-02-13.doc", "yyyy-mm-dd", 1, "report2004-02-14.doc"},
        DatedNameCase{"report2004-02-13.doc", "yyyy-mm-dd", 0, "2004-02-14report2004-02-13.doc"},
        DatedNameCase{"report-2004-02-13.doc", "-yyyy-mm-dd", 1, "report-2004-02-14.doc"},
        DatedNameCase{"report2004-02-13.doc", "-yyyy-mm-dd", 1, "report2004-02-13-2004-02-14.doc"},
        DatedNameCase{"2004-02-13report.doc", "yy-mm-dd", 0, "04-02-14report.doc"},
        DatedNameCase{"1-2-3report.doc", "yyyy-mm-dd", 0, "2004-02-14report.doc"},
        DatedNameCase{"-02-13report.doc", "yyyy-mm-dd", 0, "2004-02-14report.doc"},
        DatedNameCase{"-report.doc", "yyyy-mm-dd", 0, "2004-02-14-report.doc"},
        DatedNameCase{"20040213report.doc", "yyyy-mm-dd", 0, "2004-02-1420040213report.doc"},
        DatedNameCase{"-2004-02-13report.doc", "yyyy-mm-dd", 0, "2004-02-14-13report.doc"},
        DatedNameCase{"2004-02-13-report.doc", "yyyy-mm-dd-", 0, "2004-02-14-report.doc"},
        DatedNameCase{"2004-02-13report.doc", "yyyy-mm-dd-", 0, "2004-02-14-2004-02-13report.doc"},
        DatedNameCase{"report2004-02-13-.doc", "yyyy-mm-dd", 1, "report2004-2004-02-14.doc"},
        DatedNameCase{"2004-02-13report.doc", "", 0, "20040214-02-13report.doc"},
        DatedNameCase{"memo_v2.doc", "", 1, "memo_v20040214.doc"},
        DatedNameCase{"12345.txt", "yyyy-mm-dd", 0, "2004-02-14.txt"},
        DatedNameCase{"12345.txt", "yyyy-mm-dd", 1, "2004-02-14.txt"},
        DatedNameCase{"2004-02-13.doc", "yyyy-mm-dd", 0, "2004-02-14.doc"},
        DatedNameCase{"2004-02-13.doc", "yyyy-mm-dd", 1, "2004-02-14.doc"},
        DatedNameCase{"2004.txt", "yyyy-mm-dd", 0, "2004-02-14.txt"},
        DatedNameCase{"-.doc", "yyyy-mm-dd", 0, "2004-02-14.doc"},
        DatedNameCase{"報告書2004-02-13.doc", "yyyy-mm-dd", 1, "報告書2004-02-14.doc"},
        DatedNameCase{"表ソ2004-02-13.doc", "yyyy-mm-dd", 1, "表ソ2004-02-14.doc"},
        // A character is compared whole: ダ does not end in the pattern's "_".
        DatedNameCase{"xダ2003.txt", "_yyyy", 1, "xダ2003_2004.txt"},
        DatedNameCase{"2004-02-13ー.doc", "yyyy-mm-dd", 0, "2004-02-14ー.doc"},
        DatedNameCase{"archive.tar.gz", "yyyy-mm-dd", 1, "archive.tar2004-02-14.gz"},
        DatedNameCase{".profile", "yyyy-mm-dd", 0, "2004-02-14.profile"},
        DatedNameCase{"report2004-02-14.doc", "yyyy-mm-dd", 1, "report2004-02-14.doc"},
        // Any position other than 0 puts the date at the end.
        DatedNameCase{"report.doc", "yyyy-mm-dd", 7, "report2004-02-14.doc"},
        DatedNameCase{"report.doc", "yyyy-mm-dd", -1, "report2004-02-14.doc"},
        // An all-digit date text takes the whole leading digit run for a date.
        DatedNameCase{"7report.doc", "", 0, "20040214report.doc"},
        // Letters compare exactly: "Feb" is not "FEB".
        DatedNameCase{"FEB-13report.doc", "mmm-dd", 0, "Feb-14FEB-13report.doc"},
        DatedNameCase{"Feb-13report.doc", "mmm-dd", 0, "Feb-14report.doc"}));

TEST(DatedNames, DateTextOfTheOfferedPatterns)
{
    FakeSystem fake;
    // The empty pattern gives the plain eight digits, 20040214, whereas FormatDateTime itself
    // gives an empty text for it.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-mm-dd", "2004-02-14"}, {"yy-mm-dd", "04-02-14"},   {"-yyyy-mm-dd", "-2004-02-14"},
        {"-yy-mm-dd", "-04-02-14"},   {"yyyy-mm-dd-", "2004-02-14-"}, {"yy-mm-dd-", "04-02-14-"},
        {"", "20040214"},             {"yyyy-mm-dd_hhnn", "2004-02-14_0905"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(MakeDateText(pattern, fake.system), text) << pattern;
}

TEST(DatedNames, FolderNameIsTheDateText)
{
    FakeSystem fake;
    EXPECT_EQ(MakeFolderName("", fake.system), "20040214");
    EXPECT_EQ(MakeFolderName("yyyy-mm-dd", fake.system), "2004-02-14");
}

// The extension is looked for after the last backslash only. Otherwise ".old\notes" would pass for
// one, and the date would end up in the folder's name.
TEST(DatedNames, DotBeforeTheLastBackslashIsNoExtension)
{
    FakeSystem fake;
    EXPECT_EQ(MakeDatedName("C:\\Data.old\\notes", "yyyy-mm-dd", DatePlaceOf(1), fake.system), "notes2004-02-14");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\Project.old", "yyyy-mm-dd", DatePlaceOf(1), fake.system), "Project2004-02-14.old");
}

// Nothing follows the last backslash, so there is no name and no extension to put around the date,
// at either end.
TEST(DatedNames, PathEndingInBackslashGivesTheDateTextAlone)
{
    FakeSystem fake;
    EXPECT_EQ(MakeDatedName("C:\\Docs\\", "yyyy-mm-dd", DatePlaceOf(0), fake.system), "2004-02-14");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\", "yyyy-mm-dd", DatePlaceOf(1), fake.system), "2004-02-14");
}

TEST(DatedNames, EmptyDateTextGivesTheItemsOwnName)
{
    FakeSystem fake;
    // A quoted empty text formats to nothing.
    EXPECT_EQ(MakeDateText("''", fake.system), "");
    // With no date text there is nothing to match, so the older date stays on the name too. The
    // copy plan refuses such a result as the same name.
    EXPECT_EQ(MakeDatedName("C:\\Docs\\2004-02-13report.doc", "''", DatePlaceOf(0), fake.system), "2004-02-13report.doc");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\report.doc", "''", DatePlaceOf(1), fake.system), "report.doc");
}


TEST(DatedNames, StripWalksOnlyTheChosenEnd)
{
    FakeSystem fake;
    EXPECT_EQ(StripDate("2004-02-13report", "yyyy-mm-dd", DatePlaceOf(0), fake.system), "report");
    // 3 means the end, and the walk back from there meets "t" where a hyphen is needed, so the
    // date at the start is left alone.
    EXPECT_EQ(StripDate("2004-02-13report", "yyyy-mm-dd", DatePlaceOf(3), fake.system), "2004-02-13report");
    // Digits may stand before the pattern's first mark: "7" is passed over to reach the hyphen,
    // and 2004, 02 and 13 follow as usual.
    EXPECT_EQ(StripLeadingDate("7-2004-02-13report", "-yyyy-mm-dd", fake.system), "report");
    // This date text ends in a hyphen, so the walk stops right after it and the 7 behind it
    // belongs to the name.
    EXPECT_EQ(StripLeadingDate("2004-02-13-7report", "yyyy-mm-dd-", fake.system), "7report");
    EXPECT_EQ(StripTrailingDate("report2004-02-13", "yyyy-mm-dd", fake.system), "report");
    EXPECT_EQ(StripTrailingDate("2004", "yyyy-mm-dd", fake.system), "");
    EXPECT_EQ(StripLeadingDate("", "yyyy-mm-dd", fake.system), "");
    EXPECT_EQ(StripLeadingDate("report", "''", fake.system), "report");
}

TEST(DatedNames, LongNamesAndPatternsAreNotLimited)
{
    FakeSystem fake;
    const std::string longBase(5000, 'x');
    EXPECT_EQ(MakeDatedName("C:\\Docs\\" + longBase + ".txt", "yyyy-mm-dd", DatePlaceOf(0), fake.system),
              "2004-02-14" + longBase + ".txt");
    std::string longPattern;
    for (int i = 0; i < 500; ++i) longPattern += "yyyy-";
    // Each "yyyy-" becomes "2004-", so 500 of them give 2500 characters.
    EXPECT_EQ(MakeDateText(longPattern, fake.system).size(), 2500u);
}

// A random name of ASCII and of multi-byte characters of every length.
std::string RandomName(std::mt19937& random)
{
    // Digits, "-" and "_" are among the pieces so that parts of a name do match the patterns, and
    // the other pieces bring characters of two, three and four bytes right up against them.
    static const char* const pieces[] = {"a", "Z", "0", "2", "9", "-", "_", " ", ".", "(", "x",
                                         "表", "ダ", "年", "é", "\U0001F600", "한"};
    // A length of 0 is allowed, so empty base names and empty extensions turn up as well.
    std::uniform_int_distribution<size_t> length(0, 8);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::string name;
    for (size_t n = length(random); n > 0; --n)
        name += pieces[piece(random)];
    return name;
}

TEST(DatedNames, NeverCutACharacterInTwo)
{
    FakeSystem fake;
    const char* const patterns[] = {"_yyyy", "yyyy\\\\", "[yy]", "yyyy'年'", "'ソ'yy", "~dd", "yyyy-mm-dd", ""};
    // The fixed seed gives the same names on each run with the same standard library, so a failing
    // round can be repeated.
    std::mt19937 random(1868);
    for (int round = 0; round < 3000; ++round) {
        // The dot in the middle gives every name an extension to set aside, though either side of
        // it may be empty or hold more dots.
        const std::string name = RandomName(random) + "." + RandomName(random);
        const char* pattern = patterns[round % std::size(patterns)];
        const int position = round % 2;
        const std::string dated = MakeDatedName("C:\\" + name, pattern, DatePlaceOf(position), fake.system);
        // A date matched byte by byte could stop inside a character and leave half of it behind,
        // which would no longer be valid UTF-8.
        ASSERT_TRUE(IsWellFormedUtf8(dated)) << "\"" << name << "\" with \"" << pattern << "\"";
        // Whatever was taken off the name was whole characters of it.
        ASSERT_TRUE(IsWellFormedUtf8(StripDate(name, pattern, DatePlaceOf(position), fake.system)));
    }
}

} // namespace
