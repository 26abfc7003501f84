// What the copy engine refuses, and how it says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fakes.h"
#include "Messages.h"
#include "PathLimits.h"
#include "Utf8.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

std::string Join(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    return joined;
}

TEST(PathLines, AreBrokenAfterBackslashesAndGiveThePathBack)
{
    const std::string longName(130, 'n');
    struct Case { std::string path; std::vector<std::string> lines; };
    const Case cases[] = {
        {"C:\\Docs\\report.doc", {"C:\\Docs\\report.doc"}},
        {"", {}},
        // A component that would cross the 60th unit starts a line.
        {"C:\\" + std::string(50, 'a') + "\\" + std::string(10, 'b') + "\\c.txt",
         {"C:\\" + std::string(50, 'a') + "\\", std::string(10, 'b') + "\\c.txt"}},
        // Exactly 60 units stay on one line.
        {"C:\\" + std::string(57, 'a'), {"C:\\" + std::string(57, 'a')}},
        // A component longer than a line is cut between characters.
        {"C:\\" + longName, {"C:\\" + longName.substr(0, 57), longName.substr(57, 60), longName.substr(117)}},
        // A share's leading backslashes stay together.
        {"\\\\server\\share\\x", {"\\\\server\\share\\x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathLines(c.path), c.lines) << c.path;
        EXPECT_EQ(Join(PathLines(c.path)), c.path);
    }
}

TEST(PathLines, NeverCutACharacterAndCountUnits)
{
    // あ is three bytes and one unit; the emoji four bytes and two units.
    std::string path = "C:\\";
    for (int i = 0; i < 40; ++i)
        path += "あ\U0001F600";
    const std::vector<std::string> lines = PathLines(path);
    EXPECT_EQ(Join(lines), path);
    ASSERT_GT(lines.size(), 1u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(IsWellFormedUtf8(line)) << line;
        EXPECT_LE(Utf16Length(line), kPathLineUnits);
    }
    EXPECT_EQ(Utf16Length(lines[0]), 60u);   // C:\ and 19 pairs of one and two, then あ
}

TEST(PathMessage, IsTheSentenceABlankLineAndThePathsLines)
{
    const std::string path = "C:\\" + std::string(70, 'x');
    EXPECT_EQ(PathMessage(kTooLongSentence, path),
              std::string(kTooLongSentence) + "\n\nC:\\" + std::string(57, 'x') + "\n" + std::string(13, 'x'));
}

TEST(PathMessage, APathOfMoreThanEightLinesShowsItsFirstFourAndLastThree)
{
    // Components of 59 units and a backslash: one line each.
    std::string path = "C:";
    for (char c = 'a'; path.size() < 60 * 12; ++c)
        path += "\\" + std::string(58, c);
    const std::vector<std::string> lines = PathLines(path);
    for (std::size_t count : {8u, 9u, 12u}) {
        std::string shown;
        std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
        for (const std::string& line : cut)
            shown += line;
        std::string expected = std::string(kTooLongSentence) + "\n";
        if (count <= 8) {
            for (const std::string& line : cut)
                expected += "\n" + line;
        } else {
            for (std::size_t i = 0; i < 4; ++i)
                expected += "\n" + cut[i];
            expected += "\n…";
            for (std::size_t i = count - 3; i < count; ++i)
                expected += "\n" + cut[i];
        }
        ASSERT_EQ(PathLines(shown).size(), count);
        EXPECT_EQ(PathMessage(kTooLongSentence, shown), expected) << count;
    }
}

TEST(Roots, AreDrivesAndSharesWithOrWithoutTheirBackslash)
{
    struct Case { const char* path; bool root; const char* trimmed; };
    const Case cases[] = {
        {"C:\\", true, "C:\\"},
        {"C:", true, "C:"},
        {"C:\\\\", false, "C:\\"},
        {"c:/", true, "c:/"},
        {"\\\\server\\share", true, "\\\\server\\share"},
        {"\\\\server\\share\\", true, "\\\\server\\share\\"},
        {"\\\\?\\C:\\", true, "\\\\?\\C:\\"},
        {"\\\\?\\UNC\\server\\share", true, "\\\\?\\UNC\\server\\share"},
        {"\\\\?\\unc\\server\\share", true, "\\\\?\\unc\\server\\share"},
        {"\\\\?\\Unc\\server\\share\\", true, "\\\\?\\Unc\\server\\share\\"},
        {"C:\\Docs\\reports\\", false, "C:\\Docs\\reports"},
        {"C:\\Docs\\reports\\/\\", false, "C:\\Docs\\reports"},
        {"C:\\Docs", false, "C:\\Docs"},
        {"\\\\server\\share\\dir\\", false, "\\\\server\\share\\dir"},
        {"\\\\?\\C:\\Docs\\", false, "\\\\?\\C:\\Docs"},
        {"report.doc", false, "report.doc"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRoot(c.path), c.root) << c.path;
        EXPECT_EQ(WithoutTrailingSeparators(c.path), c.trimmed) << c.path;
    }
}

class Refusals : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.shell.folders.insert("C:\\Docs");
    }

    void ExpectOneMessage(const std::string& text)
    {
        ASSERT_EQ(fake.shell.messages.size(), 1u);
        EXPECT_EQ(fake.shell.messages[0].text, text);
        EXPECT_EQ(fake.shell.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.shell.messages[0].flags, kMbOk | kMbIconWarning);
    }
    // A folder item with the entries inside it: copied whole, or refused
    // naming the path that is too long.
    struct FolderCase {
        std::string folder;
        std::vector<FolderEntry> inside;
        std::string tooLong;   // empty: the copy is made
    };
    void ExpectEach(const std::vector<FolderCase>& cases, const std::string& pattern)
    {
        for (const FolderCase& c : cases) {
            fake.shell.messages.clear();
            fake.shell.requests.clear();
            fake.shell.folders.insert(c.folder);
            fake.shell.listings[c.folder] = c.inside;
            ProcessItem(c.folder, WithPattern(rule, pattern), fake.system);
            if (c.tooLong.empty()) {
                EXPECT_TRUE(fake.shell.messages.empty()) << c.folder.size();
                EXPECT_EQ(fake.shell.requests.size(), 1u) << c.folder.size();
            } else {
                ExpectOneMessage(PathMessage(kTooLongSentence, c.tooLong));
                EXPECT_TRUE(fake.shell.requests.empty());
            }
        }
    }
    void ExpectNothingMade()
    {
        EXPECT_TRUE(fake.shell.requests.empty());
        EXPECT_TRUE(fake.shell.madeDirectories.empty());
    }

    FakeSystem fake;
    DatingRule rule = StartingDatingRule();
};

TEST_F(Refusals, ARootIsRefusedBeforeAnythingIsAskedOfTheDisk)
{
    for (const char* root : {"C:\\", "\\\\server\\share", "\\\\server\\share\\"}) {
        for (bool folderMode : {true, false}) {
            fake.shell.messages.clear();
            rule.dateFolder = folderMode;
            ProcessItem(root, WithPattern(rule, "yyyy-mm-dd"), fake.system);
            ExpectOneMessage(PathMessage(kRootSentence, root));
            ExpectNothingMade();
            EXPECT_TRUE(fake.shell.queried.empty()) << root;
            EXPECT_TRUE(fake.shell.listed.empty()) << root;
        }
    }
}

TEST_F(Refusals, AMissingItemInFolderModeMakesNoDateFolderButStillGoesToTheShell)
{
    ProcessItem("C:\\Docs\\nosuch.txt", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.shell.madeDirectories.empty());
    ASSERT_EQ(fake.shell.requests.size(), 1u);
    EXPECT_EQ(fake.shell.requests[0].to, ShellList("C:\\Docs\\2004-02-14\\nosuch.txt"));
    EXPECT_TRUE(fake.shell.messages.empty());
}

// A folder of that many units in all, its closing backslash included.
std::string FolderOfLength(size_t length)
{
    return "C:\\" + std::string(length - 4, 'd') + "\\";
}

TEST_F(Refusals, EveryFolderTheCopyMakesStaysBelow248Units)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    // "_yyyy" puts five units at the end of the folder's name.
    const std::string top = FolderOfLength(200);
    ExpectEach({
        // The folder item's own copy: 247 fits, 248 does not.
        {top + std::string(42, 'f'), {}, ""},
        {top + std::string(43, 'f'), {}, top + std::string(43, 'f') + "_2004"},
        // A folder inside: its copy at 247 fits, at 248 does not; a file of
        // the same length is still far from 260.
        {top + "f", {{std::string(40, 'g'), true}, {std::string(41, 'h'), false}}, ""},
        {top + "f", {{std::string(41, 'g'), true}}, top + "f_2004\\" + std::string(41, 'g')},
    }, "'_'yyyy");
}

TEST_F(Refusals, AFolderThatCannotBeListedIsTooLong)
{
    // Its search pattern, the path and "\*", would reach 260 units at 258.
    // A name that begins with digits loses them all to the date, so the
    // copy's side stays short and only the listing is in the way.
    rule.dateFolder = false;
    rule.place = DatePlaceOf(0);
    const std::string top = FolderOfLength(200);
    const std::string item = top + std::string(40, '1');   // a folder of 240 units
    ExpectEach({
        {top + std::string(57, '1'), {}, ""},
        {top + std::string(58, '1'), {}, top + std::string(58, '1')},
        {item, {{std::string(16, 'g'), true}}, ""},
        {item, {{std::string(17, 'g'), true}}, item + "\\" + std::string(17, 'g')},
    }, "yyyymmdd");
}

TEST_F(Refusals, TodaysCopiesAreKnownInEachMode)
{
    struct Case { bool folderMode; int position; const char* path; bool isFolder; bool today; };
    const Case cases[] = {
        {true, 0, "C:\\Docs\\2004-02-14", true, true},
        {true, 0, "C:\\Docs\\2004-02-14", false, false},   // a file of that name is an item
        {true, 0, "C:\\Docs\\2004-02-13", true, false},
        {false, 0, "C:\\Docs\\2004-02-14report.doc", false, true},
        {false, 0, "C:\\Docs\\2004-02-13report.doc", false, false},
        {false, 1, "C:\\Docs\\report2004-02-14.doc", false, true},
        {false, 1, "C:\\Docs\\2004-02-14report.doc", false, false},
        {false, 1, "C:\\Docs\\Tree2004-02-14", true, true},
    };
    for (const Case& c : cases) {
        rule.dateFolder = c.folderMode;
        rule.place = DatePlaceOf(c.position);
        EXPECT_EQ(IsTodaysCopy(c.path, c.isFolder, WithPattern(rule, "yyyy-mm-dd"), fake.system), c.today) << c.path;
    }
}

} // namespace

namespace {


} // namespace
