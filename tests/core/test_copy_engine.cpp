#include <gtest/gtest.h>

#include "Fakes.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

std::string List(const std::string& path)
{
    return path + std::string(2, '\0');
}

class CopyEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        fake.shell.folders.insert("C:\\Docs\\");
    }
    void TearDown() override { ResetSettings(); }

    void ExpectOneCopy(const std::string& from, const std::string& to)
    {
        ASSERT_EQ(fake.shell.requests.size(), 1u);
        const ShellRequest& r = fake.shell.requests[0];
        EXPECT_EQ(r.function, kFoCopy);
        EXPECT_EQ(r.flags, kFofAllowUndo);
        EXPECT_EQ(r.from, List(from));
        EXPECT_EQ(r.to, List(to));
    }

    FakeSystem fake;
};

TEST_F(CopyEngineTest, FolderModeMakesTheMissingDateFolderThenCopiesIntoIt)
{
    HistoryType = true;
    ProcessItem("C:\\Docs\\report.doc", "yyyy-mm-dd", fake.system);
    EXPECT_EQ(fake.shell.madeDirectories, std::vector<std::string>{"C:\\Docs\\2004-02-14"});
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14\\report.doc");
    EXPECT_TRUE(fake.shell.messages.empty());
}

TEST_F(CopyEngineTest, FolderModeLeavesAnExistingDateFolderAlone)
{
    fake.shell.folders.insert("C:\\Docs\\2004-02-14");
    ProcessItem("C:\\Docs\\report.doc", "yyyy-mm-dd", fake.system);
    EXPECT_TRUE(fake.shell.madeDirectories.empty());
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14\\report.doc");
}

TEST_F(CopyEngineTest, FolderModeWithAFileInTheWayStillAsksTheShell)
{
    fake.shell.files.insert("C:\\Docs\\2004-02-14");
    ProcessItem("C:\\Docs\\report.doc", "yyyy-mm-dd", fake.system);
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\2004-02-14\\report.doc");
}

TEST_F(CopyEngineTest, FolderModeWithAnEmptyDateTextCopiesOntoTheItemsOwnFolder)
{
    ProcessItem("C:\\Docs\\report.doc", "''", fake.system);
    EXPECT_TRUE(fake.shell.madeDirectories.empty());
    ExpectOneCopy("C:\\Docs\\report.doc", "C:\\Docs\\\\report.doc");
}

TEST_F(CopyEngineTest, FileNameModePutsTheDateAtTheChosenEnd)
{
    HistoryType = false;
    const std::pair<int, const char*> cases[] = {{0, "C:\\Docs\\2004-02-14report.doc"},
                                                 {1, "C:\\Docs\\report2004-02-14.doc"}};
    for (const auto& [position, to] : cases) {
        fake.shell.requests.clear();
        DateAddPosition = position;
        ProcessItem("C:\\Docs\\report.doc", "yyyy-mm-dd", fake.system);
        ExpectOneCopy("C:\\Docs\\report.doc", to);
    }
    EXPECT_TRUE(fake.shell.madeDirectories.empty());
}

TEST_F(CopyEngineTest, SameNameIsRefusedWithTheMessage)
{
    HistoryType = false;
    const std::pair<int, const char*> cases[] = {{0, "2004-02-14report.doc"}, {1, "report2004-02-14.doc"}};
    for (const auto& [position, name] : cases) {
        fake.shell.messages.clear();
        DateAddPosition = position;
        ProcessItem(std::string("C:\\Docs\\") + name, "yyyy-mm-dd", fake.system);
        EXPECT_TRUE(fake.shell.requests.empty());
        ASSERT_EQ(fake.shell.messages.size(), 1u);
        EXPECT_EQ(fake.shell.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.shell.messages[0].text, std::string("日付を付けた場合も同一ファイル名 \"") + name +
                                                   "\" となる為、コピーを作成できませんでした。");
        EXPECT_EQ(fake.shell.messages[0].flags, 0x30u);
    }
}

TEST_F(CopyEngineTest, NamesThatDifferOnlyInCaseAreNotTheSame)
{
    HistoryType = false;
    DateAddPosition = 0;
    // "FEB-14" is not today's "Feb-14": nothing is stripped and the copy is made.
    ProcessItem("C:\\Docs\\FEB-14report.doc", "mmm-dd", fake.system);
    EXPECT_TRUE(fake.shell.messages.empty());
    ExpectOneCopy("C:\\Docs\\FEB-14report.doc", "C:\\Docs\\Feb-14FEB-14report.doc");
}

TEST_F(CopyEngineTest, FolderItemInFileNameModeIsDatedLikeAFile)
{
    HistoryType = false;
    DateAddPosition = 1;
    ProcessItem("C:\\Docs\\Project.old", "yyyy-mm-dd", fake.system);
    ExpectOneCopy("C:\\Docs\\Project.old", "C:\\Docs\\Project2004-02-14.old");
}

TEST_F(CopyEngineTest, LongPathsReachTheShellWhole)
{
    for (size_t length : {254u, 255u, 300u, 1000u}) {
        fake.shell.requests.clear();
        const std::string dir = "C:\\Docs\\";
        const std::string path = dir + std::string(length - dir.size() - 4, 'a') + ".txt";
        ASSERT_EQ(path.size(), length);
        ProcessItem(path, "yyyy-mm-dd", fake.system);
        ASSERT_EQ(fake.shell.requests.size(), 1u);
        EXPECT_EQ(fake.shell.requests[0].from, List(path)) << length;
        EXPECT_EQ(fake.shell.requests[0].to.size(), length + 11 + 2) << length;
    }
}

TEST_F(CopyEngineTest, AnExceptionFromTheShellIsDropped)
{
    fake.shell.throwOnFileOperation = true;
    EXPECT_NO_THROW(ProcessItem("C:\\Docs\\report.doc", "yyyy-mm-dd", fake.system));
    EXPECT_EQ(fake.shell.requests.size(), 1u);
}

TEST_F(CopyEngineTest, EachCallReadsTheSettingsAfresh)
{
    HistoryType = true;
    ProcessItem("C:\\Docs\\a.txt", "yyyy-mm-dd", fake.system);
    HistoryType = false;
    DateAddPosition = 5;
    ProcessItem("C:\\Docs\\a.txt", "yyyy-mm-dd", fake.system);
    ASSERT_EQ(fake.shell.requests.size(), 2u);
    EXPECT_EQ(fake.shell.requests[0].to, List("C:\\Docs\\2004-02-14\\a.txt"));
    EXPECT_EQ(fake.shell.requests[1].to, List("C:\\Docs\\a2004-02-14.txt"));
}

TEST(IsDirectory, OnlyAnExistingFolder)
{
    FakeShell shell;
    shell.folders.insert("C:\\Docs");
    shell.files.insert("C:\\Docs\\a.txt");
    EXPECT_TRUE(IsDirectory("C:\\Docs", shell));
    EXPECT_FALSE(IsDirectory("C:\\Docs\\a.txt", shell));
    EXPECT_FALSE(IsDirectory("C:\\Nothing", shell));
}

} // namespace
