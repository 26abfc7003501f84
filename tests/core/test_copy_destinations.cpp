// Where the shell is asked to put a copy, and what is left behind when it
// is not made.
#include <gtest/gtest.h>

#include "Batch.h"
#include "Fakes.h"
#include "Messages.h"
#include "uGlobal.h"

namespace {

class CopyDestinations : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.shell.folders.insert("C:\\work");
        fake.shell.folders.insert("C:\\work\\proj");
        fake.shell.listings["C:\\work\\proj"] = {{"a.txt", false}};
        fake.shell.files.insert("C:\\work\\report.doc");
        fake.shell.copiesLand = true;
    }

    FakeSystem fake;
    DatingRule rule = StartingDatingRule();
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
        rule.dateFolder = c.folderMode;
        rule.place = DatePlaceOf(1);
        fake.shell.requests.clear();
        fake.shell.folders.insert(c.firstCopy);
        ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
        ASSERT_EQ(fake.shell.requests.size(), 1u) << c.firstCopy;
        EXPECT_EQ(fake.shell.requests[0].from, ShellList(c.from));
        EXPECT_EQ(fake.shell.requests[0].to, ShellList(c.to));
        EXPECT_TRUE(fake.shell.messages.empty());
    }
}

TEST_F(CopyDestinations, AFolderDatedForTheFirstTimeInFileNameModeIsCopiedWhole)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.shell.requests.size(), 1u);
    EXPECT_EQ(fake.shell.requests[0].from, ShellList("C:\\work\\proj"));
    EXPECT_EQ(fake.shell.requests[0].to, ShellList("C:\\work\\proj2004-02-14"));
}

TEST_F(CopyDestinations, AnEmptyFolderDatedAgainHasNothingToAdd)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.shell.listings["C:\\work\\proj"] = {};
    fake.shell.folders.insert("C:\\work\\proj2004-02-14");
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.shell.requests.empty());
    EXPECT_TRUE(fake.shell.messages.empty());
}

TEST_F(CopyDestinations, AFileDatedTwiceIsNamedInFullSoThatTheShellAsks)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.shell.files.insert("C:\\work\\report2004-02-14.doc");
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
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
        run.shell.copiesLand = true;
        run.shell.folders.insert("C:\\work");
        run.shell.files.insert("C:\\work\\report.doc");
        if (c.folderWasThere)
            run.shell.folders.insert("C:\\work\\2004-02-14");
        run.shell.results = {c.result};
        ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), run.system);
        const std::vector<std::string> none;
        EXPECT_EQ(run.shell.removedFolders, c.removed ? std::vector<std::string>{"C:\\work\\2004-02-14"} : none)
            << c.result.code << " " << c.result.aborted << " " << c.folderWasThere;
    }
}

TEST_F(CopyDestinations, AnExceptionFromTheShellLeavesNoDateFolderEither)
{
    fake.shell.throwOnFileOperation = true;
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.shell.removedFolders, std::vector<std::string>{"C:\\work\\2004-02-14"});
}

TEST_F(CopyDestinations, ABatchMakesAgainADateFolderThatACancelledCopyRemoved)
{
    fake.shell.files.insert("C:\\work\\b.txt");
    fake.shell.results = {{0, true}};   // the first copy is cancelled
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ProcessItem("C:\\work\\b.txt", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.shell.madeDirectories, (std::vector<std::string>{"C:\\work\\2004-02-14", "C:\\work\\2004-02-14"}));
    ASSERT_EQ(fake.shell.requests.size(), 2u);
    EXPECT_EQ(fake.shell.requests[1].to, ShellList("C:\\work\\2004-02-14"));
    EXPECT_EQ(fake.shell.removedFolders.size(), 1u);
}

} // namespace

namespace {

class CopyChecks : public CopyDestinations {};

TEST_F(CopyChecks, ADateFolderGoneBetweenTwoItemsIsMadeAgainNeverTakenForAName)
{
    fake.shell.files.insert("C:\\work\\b.txt");
    // Deleted (or removed as empty by another run) while the first item's
    // question was up.
    fake.shell.onRequest = [](FakeShell& shell) { shell.folders.erase("C:\\work\\2004-02-14"); };
    const bool stop = false;
    FakeFileNames names;
    DateItems({"C:\\work\\report.doc", "C:\\work\\b.txt"}, WithPattern(rule, "yyyy-mm-dd"), fake.system, names, stop);
    EXPECT_EQ(fake.shell.madeDirectories, (std::vector<std::string>{"C:\\work\\2004-02-14", "C:\\work\\2004-02-14"}));
    ASSERT_EQ(fake.shell.requests.size(), 2u);
    for (const ShellRequest& request : fake.shell.requests)
        EXPECT_EQ(request.to, ShellList("C:\\work\\2004-02-14"));
}

TEST_F(CopyChecks, AFileOntoAFolderOrAFolderOntoAFileIsRefusedNamingTheDatedName)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    struct Case {
        const char* item;
        bool thereIsFolder;   // what holds the dated name already
        const char* there;
        const char* sentence;  // empty: the shell is asked
    };
    const Case cases[] = {
        {"C:\\work\\report.doc", true, "C:\\work\\report2004-02-14.doc", kFolderNameTakenSentence},
        {"C:\\work\\proj", false, "C:\\work\\proj2004-02-14", kFileNameTakenSentence},
        // The same kind: the shell asks before it replaces.
        {"C:\\work\\report.doc", false, "C:\\work\\report2004-02-14.doc", ""},
        {"C:\\work\\proj", true, "C:\\work\\proj2004-02-14", ""},
    };
    for (const Case& c : cases) {
        FakeSystem fresh;
        fresh.shell.folders = fake.shell.folders;
        fresh.shell.files = fake.shell.files;
        fresh.shell.listings = fake.shell.listings;
        (c.thereIsFolder ? fresh.shell.folders : fresh.shell.files).insert(c.there);
        ProcessItem(c.item, WithPattern(rule, "yyyy-mm-dd"), fresh.system);
        if (*c.sentence == '\0') {
            EXPECT_EQ(fresh.shell.requests.size(), 1u) << c.item;
            EXPECT_TRUE(fresh.shell.messages.empty()) << c.item;
            continue;
        }
        EXPECT_TRUE(fresh.shell.requests.empty()) << c.item;
        ASSERT_EQ(fresh.shell.messages.size(), 1u) << c.item;
        EXPECT_EQ(fresh.shell.messages[0].text, PathMessage(c.sentence, c.there));
    }
}

TEST_F(CopyChecks, AFoldersSecondCopyOfAFolderThatCannotBeReadIsSaidAnEmptyOneIsNothing)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.shell.folders.insert("C:\\work\\proj2004-02-14");
    fake.shell.unreadable.insert("C:\\work\\proj");
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.shell.requests.empty());
    ASSERT_EQ(fake.shell.messages.size(), 1u);
    EXPECT_EQ(fake.shell.messages[0].text, PathMessage(kUnreadableFolderSentence, "C:\\work\\proj"));

    fake.shell.messages.clear();
    fake.shell.unreadable.clear();
    fake.shell.listings["C:\\work\\proj"].clear();
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.shell.requests.empty());
    EXPECT_TRUE(fake.shell.messages.empty());
}

TEST_F(CopyChecks, ADateFolderThisItemMadeIsRemovedWhileEmptyWhateverTheShellSays)
{
    // Wine says success for a source that another program holds open.
    for (const ShellResult result : {ShellResult{0, false}, ShellResult{0x71, false}, ShellResult{0, true}}) {
        FakeSystem fresh;
        fresh.shell.folders = fake.shell.folders;
        fresh.shell.files = fake.shell.files;
        fresh.shell.results = {result};

        ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fresh.system);
        EXPECT_EQ(fresh.shell.removedFolders, std::vector<std::string>{"C:\\work\\2004-02-14"}) << result.code;
    }
    // One that was there before is never touched.
    fake.shell.folders.insert("C:\\work\\2004-02-14");
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.shell.removedFolders.empty());
}

} // namespace

namespace {

TEST_F(CopyChecks, AFoldersMeasureLetsTheWindowsAnswerAtEachFolderAndEndsOnceBeforeTheCopy)
{
    fake.shell.folders.insert("C:\\work\\proj\\a");
    fake.shell.folders.insert("C:\\work\\proj\\b");
    fake.shell.listings["C:\\work\\proj"] = {{"a", true}, {"b", true}, {"x.txt", false}};
    fake.shell.listings["C:\\work\\proj\\a"] = {{"y.txt", false}};
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.shell.measuringCalls, 3);   // proj, a and b
    EXPECT_EQ(fake.shell.measuringDone, 1);
    EXPECT_EQ(fake.shell.requests.size(), 1u);
    // A file is not measured: nothing to answer meanwhile.
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.shell.measuringCalls, 3);
}

} // namespace
