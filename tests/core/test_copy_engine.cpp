/*
 * Drives ProcessItem against a FakeSystem, whose file system, copier and reporter record what was
 * asked of them, and then checks those records. The first tests take an item through folder mode
 * and file-name mode; the PathLimitTest ones step from the longest path accepted to the shortest
 * refused. The fake clock stands at 14 February 2004, so "yyyy-mm-dd" adds ten units to a name.
 * Records pile up across calls, so a test that processes several items clears the requests or
 * messages in between.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Messages.h"
#include "Utf8.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

class CopyEngineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a file inserted or a rule changed in one
    // test does not reach the next.
    void SetUp() override
    {
        fake.files.folders.insert("C:\\Docs\\");
    }

    // The ASSERT on the count leaves this helper before requests[0] is read when nothing was
    // recorded. It does not end the calling test, which goes on to its next line.
    void ExpectOneCopy(const std::string& from, const std::string& to)
    {
        ASSERT_EQ(fake.copier.requests.size(), 1u);
        const ShellRequest& r = fake.copier.requests[0];
        EXPECT_EQ(r.function, kFoCopy);
        EXPECT_EQ(r.flags, kFofAllowUndo);
        EXPECT_EQ(r.from, ShellList(from));
        EXPECT_EQ(r.to, ShellList(to));
    }

    FakeSystem fake;
    // Tests that leave a field alone rely on the starting values:
    // FolderModeLeavesAnExistingDateFolderAlone needs folder mode, and
    // ACharacterPastUFFFFCountsTwoUnits needs the date at the start. The pattern is put in at the
    // call by WithPattern.
    DatingRule rule = StartingDatingRule();
};

TEST_F(CopyEngineTest, FolderModeMakesTheMissingDateFolderThenCopiesIntoIt)
{
    rule.dateFolder = true;
    fake.files.files.insert("C:\\Docs\\report.doc");
    ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    // The whole list is compared, so making the folder twice, or making some other folder as well,
    // would fail here too.
    EXPECT_EQ(fake.files.madeDirectories, std::vector<std::string>{"C:\\Docs\\2004-02-14"});
    // The folder itself is the destination: the shell puts the item in it.
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14");
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(CopyEngineTest, FolderModeLeavesAnExistingDateFolderAlone)
{
    fake.files.files.insert("C:\\Docs\\report.doc");
    fake.files.folders.insert("C:\\Docs\\2004-02-14");
    ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.files.madeDirectories.empty());
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14");
}

// The item itself is not on the fake disk here, yet the copy is still asked for: a missing source
// is left for the shell to report.
TEST_F(CopyEngineTest, FolderModeWithAFileInTheWayStillAsksTheShell)
{
    fake.files.files.insert("C:\\Docs\\2004-02-14");
    ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    // Named in full, so that the shell fails rather than replace that file.
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14\\report.doc");
}

TEST_F(CopyEngineTest, FileNameModePutsTheDateAtTheChosenEnd)
{
    rule.dateFolder = false;
    const std::pair<int, const char*> cases[] = {{0, "C:\\Docs\\2004-02-14report.doc"},
                                                 {1, "C:\\Docs\\report2004-02-14.doc"}};
    for (const auto& [position, to] : cases) {
        // ExpectOneCopy wants exactly one request, so the one from the round before has to go
        // first.
        fake.copier.requests.clear();
        rule.place = DatePlaceOf(position);
        ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
        ExpectOneCopy("C:\\Docs\\report.doc", to);
    }
    EXPECT_TRUE(fake.files.madeDirectories.empty());
}

// An item that already carries today's date comes out unchanged: 2004-02-14report.doc is stripped
// to report.doc and dated back to 2004-02-14report.doc. The copy would land on its own source, so
// it is refused before the shell is asked.
TEST_F(CopyEngineTest, SameNameIsRefusedWithTheMessage)
{
    rule.dateFolder = false;
    const std::pair<int, const char*> cases[] = {{0, "2004-02-14report.doc"}, {1, "report2004-02-14.doc"}};
    for (const auto& [position, name] : cases) {
        fake.reporter.messages.clear();
        rule.place = DatePlaceOf(position);
        ProcessItem(std::string("C:\\Docs\\") + name, WithPattern(rule, "yyyy-mm-dd"), fake.system);
        EXPECT_TRUE(fake.copier.requests.empty());
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        EXPECT_EQ(fake.reporter.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.reporter.messages[0].text, std::string("日付を付けた場合も同一ファイル名 \"") + name +
                                                   "\" となる為、コピーを作成できませんでした。");
        EXPECT_EQ(fake.reporter.messages[0].flags, 0x30u);
    }
}

TEST_F(CopyEngineTest, NamesThatDifferOnlyInCaseAreNotTheSame)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(0);
    // "FEB-14" is not today's "Feb-14": nothing is stripped and the copy is made.
    ProcessItem("C:\\Docs\\FEB-14report.doc", WithPattern(rule, "mmm-dd"), fake.system);
    EXPECT_TRUE(fake.reporter.messages.empty());
    ExpectOneCopy("C:\\Docs\\FEB-14report.doc", "C:\\Docs\\Feb-14FEB-14report.doc");
}

TEST_F(CopyEngineTest, FolderItemInFileNameModeIsDatedLikeAFile)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    // A folder whose name has a dot: what follows it is kept at the end, as
    // a file's extension is.
    fake.files.folders.insert("C:\\Docs\\Project.old");
    fake.files.listings["C:\\Docs\\Project.old"] = {{"plan.txt"}};
    ProcessItem("C:\\Docs\\Project.old", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.reporter.messages.empty());
    ExpectOneCopy("C:\\Docs\\Project.old", "C:\\Docs\\Project2004-02-14.old");
}

TEST_F(CopyEngineTest, LongPathsReachTheShellWhole)
{
    rule.dateFolder = false;
    // 249 is the last length that works in this mode, because 249 + 10 gives the 259 units that a
    // destination may have.
    for (size_t length : {200u, 249u}) {   // the dated name is ten longer
        fake.copier.requests.clear();
        const std::string dir = "C:\\Docs\\";
        // The 8 characters of the folder and the 4 of ".txt" come off the total: for 200 that
        // leaves 188 letters.
        const std::string path = dir + std::string(length - dir.size() - 4, 'a') + ".txt";
        ASSERT_EQ(path.size(), length);
        ProcessItem(path, WithPattern(rule, "yyyy-mm-dd"), fake.system);
        ASSERT_EQ(fake.copier.requests.size(), 1u) << length;
        EXPECT_EQ(fake.copier.requests[0].from, ShellList(path)) << length;
        // Ten for the date and two for what ShellList adds after a single path. A path cut on its
        // way to the shell would make this sum too small.
        EXPECT_EQ(fake.copier.requests[0].to.size(), length + 10 + 2) << length;
    }
}

// A folder of that many characters in all (its closing backslash included).
std::string FolderOfLength(size_t length)
{
    // The root takes 3 characters and the closing backslash 1, so FolderOfLength(240) holds 236
    // letters. The length must be at least 4, or the unsigned subtraction wraps round.
    const std::string root = "C:\\";
    return root + std::string(length - root.size() - 1, 'd') + "\\";
}

// Tests of the limits: 259 units for a source or a destination, 247 for a date folder that has to
// be made. ExpectRefused wants no requests and no made folders, so a test that first lets a copy
// through must clear those before it expects a refusal.
class PathLimitTest : public CopyEngineTest {
protected:
    // The one message of a refusal, and nothing made or copied.
    void ExpectRefused(const std::string& naming)
    {
        EXPECT_TRUE(fake.copier.requests.empty());
        EXPECT_TRUE(fake.files.madeDirectories.empty());
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        // The text names one path, so comparing it also shows which of the limits was the one that
        // stopped the item.
        EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kTooLongSentence, naming));
        EXPECT_EQ(fake.reporter.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
    }
};

TEST_F(PathLimitTest, FileNameModeTakesADestinationUpTo259Units)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(0);
    // The dated name adds the ten units of 2004-02-14.
    const std::string fits = FolderOfLength(240) + std::string(5, 'f') + ".txt";   // 249 -> 259
    ProcessItem(fits, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectOneCopy(fits, FolderOfLength(240) + "2004-02-14fffff.txt");
    EXPECT_TRUE(fake.reporter.messages.empty());

    fake.copier.requests.clear();
    const std::string over = FolderOfLength(240) + std::string(6, 'f') + ".txt";   // 250 -> 260
    ProcessItem(over, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectRefused(FolderOfLength(240) + "2004-02-14ffffff.txt");
}

TEST_F(PathLimitTest, FolderModeMakesADateFolderUpTo247Units)
{
    // 237 + 10 gives 247, the longest directory Windows makes by an ordinary path: 260 less the 12
    // of an 8.3 name, less the closing null. The copy inside would have 237 + 10 + 1 + 5 = 253
    // units, well within 259, so the folder's own limit is what the two halves of this test tell
    // apart.
    const std::string fits = FolderOfLength(237) + "a.txt";   // date folder of 247
    fake.files.files.insert(fits);
    ProcessItem(fits, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.files.madeDirectories, std::vector<std::string>{FolderOfLength(237) + "2004-02-14"});
    ExpectOneCopy(fits, FolderOfLength(237) + "2004-02-14");

    fake.copier.requests.clear();
    fake.files.madeDirectories.clear();
    ProcessItem(FolderOfLength(238) + "a.txt", WithPattern(rule, "yyyy-mm-dd"), fake.system);   // 248
    ExpectRefused(FolderOfLength(238) + "2004-02-14");
}

TEST_F(PathLimitTest, FolderModeRefusesADestinationOf260Units)
{
    // The date folder fits, the copy inside it does not.
    const std::string item = FolderOfLength(200) + std::string(49, 'f');   // 249 + 11 -> 260
    // The source has 249 units and the date folder 210, both allowed; the path inside is 210 + 1 +
    // 49 = 260. ExpectRefused also shows that the date folder was not made, so the lengths are
    // checked before the disk is changed.
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectRefused(FolderOfLength(200) + "2004-02-14\\" + std::string(49, 'f'));
}

TEST_F(PathLimitTest, ASourceOf260UnitsIsRefusedInEitherMode)
{
    const std::string item = FolderOfLength(250) + std::string(10, 's');
    ASSERT_EQ(item.size(), 260u);
    // The destination is too long as well: 250 + 1 + 1 + 10 = 262 in folder mode and 250 + 4 + 10
    // = 264 with dated names. That the message names the item shows that the source is measured
    // first.
    for (bool folderMode : {true, false}) {
        fake.reporter.messages.clear();
        rule.dateFolder = folderMode;
        // A one-letter date text keeps the destination as short as it gets.
        ProcessItem(item, WithPattern(rule, folderMode ? "'d'" : "yyyy"), fake.system);
        ExpectRefused(item);   // named before anything else
    }
}

TEST_F(PathLimitTest, UnitsAreCharactersNotBytes)
{
    rule.dateFolder = false;
    // 表 is three bytes but one UTF-16 unit: 249 units in 267 bytes.
    std::string name;
    for (int i = 0; i < 9; ++i)
        name += "表";
    // 235 + 9 + 5 gives 249 units, and the date brings them to 259, which is allowed. Counted in
    // bytes it would be 277 and the copy would be refused.
    const std::string item = FolderOfLength(235) + name + "a.txt";
    ASSERT_EQ(Utf16Length(item), 249u);
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(PathLimitTest, ACharacterPastUFFFFCountsTwoUnits)
{
    rule.dateFolder = false;
    // Each emoji is four bytes but two units: 241 + 2 * 2 + 4 = 249 units,
    // and the dated name ten more.
    const std::string item = FolderOfLength(241) + "\U0001F600\U0001F600.txt";
    ASSERT_EQ(Utf16Length(item), 249u);
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.copier.requests.size(), 1u);
    fake.copier.requests.clear();
    // One more letter makes 250 units, 260 once dated. Counting each emoji as one would give 258
    // and let the copy through.
    const std::string over = FolderOfLength(241) + "\U0001F600\U0001F600x.txt";
    ProcessItem(over, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectRefused(FolderOfLength(241) + "2004-02-14\U0001F600\U0001F600x.txt");
}

TEST_F(PathLimitTest, AFolderItemIsRefusedForItsDeepestPath)
{
    const std::string item = "C:\\Docs\\Tree";
    fake.files.folders.insert(item);
    // The second value marks an entry as a folder, whose own listing is stored under its full
    // path.
    fake.files.listings[item] = {{"short.txt", false}, {"sub", true}};
    // The name has 234 characters. Below the source folder that makes 17 + 234 = 251 units, which
    // fits; below the date folder it makes 28 + 234 = 262, which does not. So the tree has to be
    // measured where it will land and not where it is.
    const std::string deepName = std::string(230, 'x') + ".txt";
    fake.files.listings[item + "\\sub"] = {{"a.txt", false}, {deepName, false}, {"never.txt", false}};
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    // The first path found too long, at its destination, is the one named.
    ExpectRefused("C:\\Docs\\2004-02-14\\Tree\\sub\\" + deepName);

    fake.reporter.messages.clear();
    // Without the long name the same tree passes, and a single request covers it: the shell copies
    // what is inside.
    fake.files.listings[item + "\\sub"] = {{"a.txt", false}};
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectOneCopy(item, "C:\\Docs\\2004-02-14");
}

TEST_F(CopyEngineTest, AnExceptionFromTheShellIsDropped)
{
    fake.copier.throwOnFileOperation = true;
    EXPECT_NO_THROW(ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system));
    // The request is recorded although the call threw, and a count of one shows that the copy is
    // not tried again.
    EXPECT_EQ(fake.copier.requests.size(), 1u);
}

TEST(DatePlace, TheSettingsZeroIsTheStartAndEveryOtherValueTheEnd)
{
    EXPECT_EQ(DatePlaceOf(0), DatePlace::Start);
    for (const int setting : {1, 5, -3})
        EXPECT_EQ(DatePlaceOf(setting), DatePlace::End) << setting;
    // The round trip does not keep the number: 5 is read as End, and End is written back as 1.
    EXPECT_EQ(SettingOf(DatePlaceOf(5)), 1);
}

TEST(IsDirectory, OnlyAnExistingFolder)
{
    FakeFileSystem disk;
    disk.folders.insert("C:\\Docs");
    disk.files.insert("C:\\Docs\\a.txt");
    EXPECT_TRUE(IsDirectory("C:\\Docs", disk));
    EXPECT_FALSE(IsDirectory("C:\\Docs\\a.txt", disk));
    EXPECT_FALSE(IsDirectory("C:\\Nothing", disk));
}

} // namespace
