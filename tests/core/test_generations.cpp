// What a wildcard stands for: the originals, not their earlier generations.
#include <gtest/gtest.h>

#include <cctype>

#include "Fakes.h"
#include "Generations.h"
#include "uGlobal.h"

namespace {

TEST(DateShape, IsTheDateTextsCharactersWithDigitRunsWhereItHasThem)
{
    FakeSystem fake;   // 14 February 2004, 09:05:07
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
        {"yyyy-m-d", "2004-2-1", true},            // one or two digits where m and d give them
        {"yyyy-m-d", "2004-12-31", true},
        {"yyyy-m-d", "2004-123-1", false},
        {"yyyy.m.d h", "2004.2.14 9", true},
        {"yyyy.m.d h", "2004.2.14 23", true},
        {"'v'yyyy", "v1999", true},
        {"'v'yyyy", "V1999", false},                // the characters as the date text has them
        {"yyyy mmm dd", "2004 Feb 13", true},
        {"yyyy mmm dd", "2004 Jan 13", false},     // another month's name is no longer today's shape
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasDateShape(c.name, c.pattern, fake.system), c.shaped) << c.pattern << " / " << c.name;
}

bool AsciiLess(const std::string& a, const std::string& b)
{
    std::string x = a;
    std::string y = b;
    for (char& ch : x)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : y)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return x < y;
}

class EarlierGenerationsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    // The names of the matches that a wildcard keeps.
    std::vector<std::string> Kept(const std::vector<WildcardMatch>& matches, const std::string& pattern)
    {
        const std::vector<bool> earlier = EarlierGenerations(matches, pattern, fake.system, AsciiLess);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            if (!earlier[i])
                kept.push_back(matches[i].path.substr(matches[i].path.rfind('\\') + 1));
        }
        return kept;
    }

    FakeSystem fake;
};

TEST_F(EarlierGenerationsTest, InFolderModeDateShapedFoldersAreLeftOut)
{
    HistoryType = true;
    const std::vector<WildcardMatch> matches = {
        {"C:\\work\\2004-02-12", true}, {"C:\\work\\2004-02-13", true}, {"C:\\work\\2004", true},
        {"C:\\work\\2004-02-13 old", true}, {"C:\\work\\proj", true}, {"C:\\work\\2004-02-13", false},
    };
    // A file of that shape is an item a user made, not a date folder.
    EXPECT_EQ(Kept(matches, "yyyy-mm-dd"), (std::vector<std::string>{"2004", "2004-02-13 old", "proj", "2004-02-13"}));
}

TEST_F(EarlierGenerationsTest, InFileNameModeAGenerationOfAnUndatedMatchIsLeftOut)
{
    HistoryType = false;
    struct Case {
        int position;
        const char* pattern;
        std::vector<WildcardMatch> matches;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        // report2004-02-13.doc would become report.doc's dated copy.
        {1, "yyyy-mm-dd",
         {{"C:\\w\\report.doc"}, {"C:\\w\\report2004-02-13.doc"}, {"C:\\w\\other2004-02-13.doc"}},
         {"report.doc", "other2004-02-13.doc"}},
        // The same, ignoring case, as the file system compares names.
        {1, "yyyy-mm-dd", {{"C:\\w\\Report.doc"}, {"C:\\w\\REPORT2004-02-13.DOC"}}, {"Report.doc"}},
        {0, "yyyy-mm-dd", {{"C:\\w\\2004-02-13report.doc"}, {"C:\\w\\report.doc"}}, {"report.doc"}},
        // Both carry a date: both stay, and the shell asks for the second.
        {1, "", {{"C:\\w\\memo_v1.doc"}, {"C:\\w\\memo_v2.doc"}}, {"memo_v1.doc", "memo_v2.doc"}},
        // Dated at the other end: not a generation of this position.
        {0, "yyyy-mm-dd", {{"C:\\w\\report.doc"}, {"C:\\w\\report2004-02-13.doc"}},
         {"report.doc", "report2004-02-13.doc"}},
        // A folder's generation too.
        {1, "yyyy-mm-dd", {{"C:\\w\\proj", true}, {"C:\\w\\proj2004-02-13", true}}, {"proj"}},
    };
    for (const Case& c : cases) {
        DateAddPosition = c.position;
        EXPECT_EQ(Kept(c.matches, c.pattern), c.kept) << c.matches[1].path;
    }
}

} // namespace
