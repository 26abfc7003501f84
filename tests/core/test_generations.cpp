// What a wildcard stands for: the originals, not their earlier generations;
// and the shape of a date text, which tells an earlier date.
#include <gtest/gtest.h>

#include "DateShape.h"
#include "DatedNames.h"
#include "Fakes.h"
#include "Generations.h"
#include "uGlobal.h"

namespace {

// 17 December 2026, a Thursday, in the morning.
constexpr DateTime kThursday{2026, 12, 17, 10, 0, 0, 0};

// Japanese names of days and times, as a Japanese Windows gives them.
FormatSettings JapaneseNames()
{
    FormatSettings fs = TestFormatSettings();
    fs.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    fs.longDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    fs.timeAMString = "午前";
    fs.timePMString = "午後";
    return fs;
}

TEST(DateShape, IsTheDateTextsCharactersWithEachNumbersDigitsAndEachNamesNames)
{
    FakeSystem fake;   // 14 February 2004, 09:05:07, a Saturday
    struct Case { const char* pattern; const char* name; bool shaped; };
    const Case cases[] = {
        {"yyyy-mm-dd", "2004-02-13", true},
        {"yyyy-mm-dd", "2003-12-31", true},
        {"yyyy-mm-dd", "2004", false},
        {"yyyy-mm-dd", "2004-02", false},
        {"yyyy-mm-dd", "2004-02-13 old", false},
        {"yyyy-mm-dd", "old 2004-02-13", false},
        {"yyyy-mm-dd", "204-02-13", false},        // a run shorter than the year's
        {"yyyy-mm-dd", "2004-2-13", false},        // "mm" always gives two
        {"yyyy-mm-dd", "2004-02-130", false},
        {"yyyy-mm-dd", "2004_02_13", false},
        {"yyyymmdd", "20040213", true},
        {"", "20040213", true},
        {"yyyymmdd", "2004", false},               // a year folder stays an original
        {"yyyymmdd", "2", false},
        {"yyyy-m-d", "2004-2-1", true},            // one or two digits where m and d give them
        {"yyyy-m-d", "2004-12-31", true},
        {"yyyy-m-d", "2004-123-1", false},
        {"yyyy.m.d h", "2004.2.14 9", true},
        {"yyyy.m.d h", "2004.2.14 23", true},
        {"'v'yyyy", "v1999", true},
        {"'v'yyyy", "V1999", false},               // the characters as the date text has them
        {"yyyy mmm dd", "2004 Feb 13", true},
        {"yyyy mmm dd", "2004 Jan 13", true},      // any month's name
        {"yyyy mmm dd", "2004 Foo 13", false},
        {"yyyy-mm-dd ddd", "2004-02-11 Wed", true},
        {"yyyy-mm-dd dddd", "2004-02-11 Wednesday", true},
        {"yyyy-mm-dd dddd", "2004-02-11 Wed", false},
        {"yyyymmdd hh am/pm", "20040213 11 pm", true},   // both halves of the day
        {"yyyymmdd hh am/pm", "20040213 11 xm", false},
        {"ggee", "平成30", true},                  // any era's name
        {"ggee", "令和08", true},
        {"ggee", "平安30", false},
        {"gee", "昭64", true},
        // Before the first era "gg" gives nothing and "e" the year itself,
        // and an era's year may run past 99: up to four digits.
        {"ggee", "1868", true},
        {"gge", "213", true},
        {"e", "7981", true},
        {"e", "12345", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateShape(c.pattern, fake.system).Matches(c.name), c.shaped) << c.pattern << " / " << c.name;
}

// The shape is told by the formatter element by element: at any moment it
// must take the formatter's own text, whatever the element gives then.
TEST(DateShape, TakesTheDateTextOfItsOwnMoment)
{
    struct Case { const char* pattern; DateTime now; };
    const Case cases[] = {
        {"e", {213, 4, 10, 10, 54, 41, 0}},      // a year outside the eras, three digits
        {"e", {1478, 8, 3, 14, 9, 20, 0}},       // four
        {"ee", {9999, 12, 31, 0, 0, 0, 0}},      // an era's year of four digits
        {"gg", {1500, 1, 1, 0, 0, 0, 0}},        // no era yet: no name
        {"g", {1867, 12, 31, 0, 0, 0, 0}},
        {"ggee", {1868, 1, 1, 0, 0, 0, 0}},
        {"report.doc\nyyyy-mm-dd", {213, 4, 10, 10, 54, 41, 0}},
        {"yyyy yy m mm mmm mmmm d dd ddd dddd", {5, 1, 5, 0, 0, 0, 0}},
        {"h:n:s.z hh:nn:ss.zzz", {2004, 2, 14, 23, 5, 7, 8}},
        {"h am/pm a/p ampm aaa aaaa", {2004, 2, 14, 0, 0, 0, 0}},
        {"ddddd dddddd t tt c", {2004, 2, 14, 9, 5, 7, 8}},
        {"c", {2004, 2, 14, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        FakeSystem fake;
        fake.clock.now = c.now;
        const std::string text = MakeDateText(c.pattern, fake.system);
        EXPECT_TRUE(DateShape(c.pattern, fake.system).Matches(text)) << c.pattern << " / " << text;
    }
}

// Thirty days side by side (an empty literal between each), each of one or
// two digits: the ways their digits can fall are beyond counting, and every
// answer is still given (a walk of every way would never end).
TEST(DateShape, NumbersSideBySideAreMatchedWithoutTryingEveryWayTheirDigitsFall)
{
    FakeSystem fake;
    std::string pattern = "d";
    for (int i = 1; i < 30; ++i)
        pattern += "''d";
    const DateShape shape(pattern, fake.system);
    const std::string digits(45, '7');
    EXPECT_TRUE(shape.Matches(digits));
    EXPECT_FALSE(shape.Matches(digits + "x"));
    EXPECT_FALSE(shape.Matches(std::string(61, '7')));
    EXPECT_EQ(shape.LongestAtStart(digits + "x"), 45u);
    EXPECT_EQ(shape.LongestAtEnd("x" + std::string(70, '7')), 60u);
    EXPECT_EQ(shape.LongestAtEnd("x" + std::string(29, '7')), std::string::npos);
}

TEST(DateShape, AFormatWithADaysNameReplacesYesterdaysDateAtEitherEnd)
{
    FakeSystem fake;
    fake.clock.now = kThursday;
    fake.formatSettings = JapaneseNames();
    struct Case { const char* item; const char* pattern; int position; const char* dated; };
    const Case cases[] = {
        {"C:\\d\\report2026-12-16(水).doc", "yyyy-mm-dd(aaa)", 1, "report2026-12-17(木).doc"},
        {"C:\\d\\2026-12-16(水)report.doc", "yyyy-mm-dd(aaa)", 0, "2026-12-17(木)report.doc"},
        {"C:\\d\\report.doc", "yyyy-mm-dd(aaa)", 1, "report2026-12-17(木).doc"},
        {"C:\\d\\report2026-12-16水曜日.doc", "yyyy-mm-ddaaaa", 1, "report2026-12-17木曜日.doc"},
        {"C:\\d\\report2026-12-16(Wed).doc", "yyyy-mm-dd(aaa)", 1, "report2026-12-16(Wed)2026-12-17(木).doc"},
        {"C:\\d\\report平成30.doc", "ggee", 1, "report令和08.doc"},
        {"C:\\d\\report20261216午後.doc", "yyyymmddampm", 1, "report20261217午前.doc"},
        // A day's name of another shape, or no date at all, stays.
        {"C:\\d\\report(水).doc", "yyyy-mm-dd(aaa)", 1, "report(水)2026-12-17(木).doc"},
        // Numeric formats keep the walk: a digit run of any length is a date.
        {"C:\\d\\report2026-12-16.doc", "yyyy-mm-dd", 1, "report2026-12-17.doc"},
        {"C:\\d\\1-2-3report.doc", "yyyy-mm-dd", 0, "2026-12-17report.doc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeDatedName(c.item, c.pattern, DatePlaceOf(c.position), fake.system), c.dated) << c.item;
}

class EarlierGenerationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.clock.now = kThursday;
        fake.formatSettings = JapaneseNames();
    }

    // The names of the matches that a wildcard keeps.
    std::vector<std::string> Kept(const std::vector<WildcardMatch>& matches, const std::string& pattern)
    {
        const std::vector<bool> earlier = EarlierGenerations(matches, WithPattern(rule, pattern), fake.system, names);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            if (!earlier[i])
                kept.push_back(matches[i].path.substr(matches[i].path.rfind('\\') + 1));
        }
        return kept;
    }

    FakeSystem fake;
    FakeFileNames names;
    DatingRule rule = StartingDatingRule();
};

std::vector<WildcardMatch> Files(std::initializer_list<const char*> names)
{
    std::vector<WildcardMatch> matches;
    for (const char* name : names)
        matches.push_back(WildcardMatch{std::string("C:\\w\\") + name, false});
    return matches;
}

TEST_F(EarlierGenerationsTest, InFolderModeFoldersOfTheDateTextsShapeAreLeftOut)
{
    rule.dateFolder = true;
    struct Case {
        const char* pattern;
        std::vector<WildcardMatch> matches;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"yyyy-mm-dd",
         {{"C:\\w\\2026-12-15", true}, {"C:\\w\\2026-12-16", true}, {"C:\\w\\2026", true},
          {"C:\\w\\2026-12-16 old", true}, {"C:\\w\\proj", true}, {"C:\\w\\2026-12-16", false}},
         // A file of that shape is an item a user made, not a date folder.
         {"2026", "2026-12-16 old", "proj", "2026-12-16"}},
        {"yyyy-mm-dd(aaa)",
         {{"C:\\w\\2026-12-16(水)", true}, {"C:\\w\\2026-12-15(火)", true}, {"C:\\w\\proj", true}},
         {"proj"}},
        {"ggee", {{"C:\\w\\令和07", true}, {"C:\\w\\平成30", true}, {"C:\\w\\令和", true}}, {"令和"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kept(c.matches, c.pattern), c.kept) << c.pattern;
}

TEST_F(EarlierGenerationsTest, InFileNameModeAMatchIsLeftOutWhenItIsAnotherMatchsDatedName)
{
    rule.dateFolder = false;
    struct Case {
        int position;
        const char* pattern;
        std::vector<WildcardMatch> matches;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        // The name's own digit would have merged with the year.
        {1, "yyyy-mm-dd", Files({"scan1.pdf", "scan2.pdf", "scan12026-12-16.pdf", "scan22026-12-16.pdf"}),
         {"scan1.pdf", "scan2.pdf"}},
        // Originals whose names end in digits stay originals.
        {1, "yyyymmdd", Files({"資料.doc", "資料2.doc", "資料3.doc"}), {"資料.doc", "資料2.doc", "資料3.doc"}},
        {1, "yyyymmdd", Files({"資料.doc", "資料20260301.doc"}), {"資料.doc"}},
        // A date of the shape beside an original stays left out.
        {1, "yyyy-mm-dd", Files({"議事録.doc", "議事録2026-12-01.doc"}), {"議事録.doc"}},
        {1, "yyyy-mm-dd", Files({"report.doc", "report2026-12-16.doc", "other2026-12-16.doc"}),
         {"report.doc", "other2026-12-16.doc"}},
        // Ignoring case, as the file system compares names.
        {1, "yyyy-mm-dd", Files({"Report.doc", "REPORT2026-12-16.DOC"}), {"Report.doc"}},
        {0, "yyyy-mm-dd", Files({"2026-12-16report.doc", "report.doc"}), {"report.doc"}},
        // Names of days, eras and halves of the day: any the formatter gives.
        {1, "yyyy-mm-dd(aaa)", Files({"report.doc", "report2026-12-16(水).doc", "report2026-12-15(火).doc"}),
         {"report.doc"}},
        {0, "yyyy-mm-dd(aaa)", Files({"2026-12-16(水)report.doc", "report.doc"}), {"report.doc"}},
        {1, "ggee", Files({"report.doc", "report平成30.doc"}), {"report.doc"}},
        {1, "yyyymmddampm", Files({"report.doc", "report20261216午後.doc"}), {"report.doc"}},
        // Copies whose original is gone both stay.
        {1, "yyyy-mm-dd", Files({"report2026-12-15.doc", "report2026-12-16.doc"}),
         {"report2026-12-15.doc", "report2026-12-16.doc"}},
        {1, "", Files({"memo_v1.doc", "memo_v2.doc"}), {"memo_v1.doc", "memo_v2.doc"}},
        // Items that carry a date of their own, without an original.
        {0, "yyyy-mm-dd", Files({"2004-02-13report.doc", "1-2-3report.doc", "-02-13report.doc", "12345.txt"}),
         {"2004-02-13report.doc", "1-2-3report.doc", "-02-13report.doc", "12345.txt"}},
        // Dated at the other end: not a generation of this position.
        {0, "yyyy-mm-dd", Files({"report.doc", "report2026-12-16.doc"}), {"report.doc", "report2026-12-16.doc"}},
        // Another extension is another original's name.
        {1, "yyyy-mm-dd", Files({"report.doc", "report2026-12-16.xls"}), {"report.doc", "report2026-12-16.xls"}},
        // A folder's generation too.
        {1, "yyyy-mm-dd", {{"C:\\w\\proj", true}, {"C:\\w\\proj2026-12-16", true}}, {"proj"}},
    };
    for (const Case& c : cases) {
        rule.place = DatePlaceOf(c.position);
        EXPECT_EQ(Kept(c.matches, c.pattern), c.kept) << c.pattern << " " << c.matches[1].path;
    }
}

} // namespace
