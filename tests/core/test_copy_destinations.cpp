// Where the shell is asked to put a copy, and what is left behind when it
// is not made.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "FolderRememberingShell.h"
#include "uGlobal.h"

namespace {

class CopyDestinations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        fake.shell.folders.insert("C:\\work");
        fake.shell.folders.insert("C:\\work\\proj");
        fake.shell.listings["C:\\work\\proj"] = {{"a.txt", false}};
        fake.shell.files.insert("C:\\work\\report.doc");
    }
    void TearDown() override { ResetSettings(); }

    FakeSystem fake;
};

TEST_F(CopyDestinations, AFolderDatedTwiceOnOneDayGoesOntoItsFirstCopyNeverIntoIt)
{
    struct Case {
        bool folderMode;
        const char* firstCopy;   // what the first run of the day made
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        // The date folder is the destination: the shell puts proj in it
        // under its own name and asks about the proj already there.
        {true, "C:\\work\\2004-02-14", "C:\\work\\proj", "C:\\work\\2004-02-14"},
        // The dated folder is there: proj's contents go onto it.
        {false, "C:\\work\\proj2004-02-14", "C:\\work\\proj\\*", "C:\\work\\proj2004-02-14"},
    };
    for (const Case& c : cases) {
        HistoryType = c.folderMode;
        DateAddPosition = 1;
        fake.shell.requests.clear();
        fake.shell.folders.insert(c.firstCopy);
        ProcessItem("C:\\work\\proj", "yyyy-mm-dd", fake.system);
        ASSERT_EQ(fake.shell.requests.size(), 1u) << c.firstCopy;
        EXPECT_EQ(fake.shell.requests[0].from, ShellList(c.from));
        EXPECT_EQ(fake.shell.requests[0].to, ShellList(c.to));
        EXPECT_TRUE(fake.shell.messages.empty());
    }
}

TEST_F(CopyDestinations, AFolderDatedForTheFirstTimeInFileNameModeIsCopiedWhole)
{
    HistoryType = false;
    DateAddPosition = 1;
    ProcessItem("C:\\work\\proj", "yyyy-mm-dd", fake.system);
    ASSERT_EQ(fake.shell.requests.size(), 1u);
    EXPECT_EQ(fake.shell.requests[0].from, ShellList("C:\\work\\proj"));
    EXPECT_EQ(fake.shell.requests[0].to, ShellList("C:\\work\\proj2004-02-14"));
}

TEST_F(CopyDestinations, AnEmptyFolderDatedAgainHasNothingToAdd)
{
    HistoryType = false;
    DateAddPosition = 1;
    fake.shell.listings["C:\\work\\proj"] = {};
    fake.shell.folders.insert("C:\\work\\proj2004-02-14");
    ProcessItem("C:\\work\\proj", "yyyy-mm-dd", fake.system);
    EXPECT_TRUE(fake.shell.requests.empty());
    EXPECT_TRUE(fake.shell.messages.empty());
}

TEST_F(CopyDestinations, AFileDatedTwiceIsNamedInFullSoThatTheShellAsks)
{
    HistoryType = false;
    DateAddPosition = 1;
    fake.shell.files.insert("C:\\work\\report2004-02-14.doc");
    ProcessItem("C:\\work\\report.doc", "yyyy-mm-dd", fake.system);
    ASSERT_EQ(fake.shell.requests.size(), 1u);
    EXPECT_EQ(fake.shell.requests[0].from, ShellList("C:\\work\\report.doc"));
    EXPECT_EQ(fake.shell.requests[0].to, ShellList("C:\\work\\report2004-02-14.doc"));
}

TEST_F(CopyDestinations, ADateFolderMadeForACopyThatDidNotHappenIsRemovedAgain)
{
    struct Case {
        ShellResult result;
        bool folderWasThere;
        bool removed;
    };
    const Case cases[] = {
        {{0, false}, false, false},     // copied
        {{0, true}, false, true},       // the user cancelled
        {{0x75, true}, false, true},    // cancelled, as the shell also reports it
        {{2, false}, false, true},      // failed
        {{0, true}, true, false},       // cancelled, but the folder was there before
        {{2, false}, true, false},
    };
    for (const Case& c : cases) {
        FakeSystem run;
        run.shell.folders.insert("C:\\work");
        run.shell.files.insert("C:\\work\\report.doc");
        if (c.folderWasThere)
            run.shell.folders.insert("C:\\work\\2004-02-14");
        run.shell.results = {c.result};
        ProcessItem("C:\\work\\report.doc", "yyyy-mm-dd", run.system);
        const std::vector<std::string> none;
        EXPECT_EQ(run.shell.removedFolders, c.removed ? std::vector<std::string>{"C:\\work\\2004-02-14"} : none)
            << c.result.code << " " << c.result.aborted << " " << c.folderWasThere;
    }
}

TEST_F(CopyDestinations, AnExceptionFromTheShellLeavesNoDateFolderEither)
{
    fake.shell.throwOnFileOperation = true;
    ProcessItem("C:\\work\\report.doc", "yyyy-mm-dd", fake.system);
    EXPECT_EQ(fake.shell.removedFolders, std::vector<std::string>{"C:\\work\\2004-02-14"});
}

TEST_F(CopyDestinations, ABatchMakesAgainADateFolderThatACancelledCopyRemoved)
{
    fake.shell.files.insert("C:\\work\\b.txt");
    fake.shell.results = {{0, true}};   // the first copy is cancelled
    FolderRememberingShell shell(fake.shell);
    const System batch{{fake.clock, fake.formatSettings}, shell, fake.profiles, fake.system.exeName};
    ProcessItem("C:\\work\\report.doc", "yyyy-mm-dd", batch);
    ProcessItem("C:\\work\\b.txt", "yyyy-mm-dd", batch);
    EXPECT_EQ(fake.shell.madeDirectories, (std::vector<std::string>{"C:\\work\\2004-02-14", "C:\\work\\2004-02-14"}));
    ASSERT_EQ(fake.shell.requests.size(), 2u);
    EXPECT_EQ(fake.shell.requests[1].to, ShellList("C:\\work\\2004-02-14"));
    EXPECT_EQ(fake.shell.removedFolders.size(), 1u);
}

} // namespace
