// Where the shell is asked to put a copy, and what is left behind when it
// is not made.
#include <gtest/gtest.h>

#include "Batch.h"
#include "Fakes.h"
#include "Messages.h"
#include "uGlobal.h"

namespace {

// A folder proj holding a.txt, and a file report.doc, in C:\work.
void LayOutWork(FakeSystem& fake)
{
    fake.files.folders.insert("C:\\work");
    fake.files.folders.insert("C:\\work\\proj");
    fake.files.listings["C:\\work\\proj"] = {{"a.txt", false}};
    fake.files.files.insert("C:\\work\\report.doc");
    fake.copier.copiesLand = true;
}

class CopyDestinations : public ::testing::Test {
protected:
    void SetUp() override { LayOutWork(fake); }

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
        // Each row on a disk of its own: no row's first copy is another's.
        FakeSystem run;
        LayOutWork(run);
        rule.dateFolder = c.folderMode;
        rule.place = DatePlace::End;
        run.files.folders.insert(c.firstCopy);
        ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), run.system);
        ASSERT_EQ(run.copier.requests.size(), 1u) << c.firstCopy;
        EXPECT_EQ(run.copier.requests[0].from, ShellList(c.from));
        EXPECT_EQ(run.copier.requests[0].to, ShellList(c.to));
        EXPECT_TRUE(run.reporter.messages.empty());
    }
}

TEST_F(CopyDestinations, AFolderDatedForTheFirstTimeInFileNameModeIsCopiedWhole)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].from, ShellList("C:\\work\\proj"));
    EXPECT_EQ(fake.copier.requests[0].to, ShellList("C:\\work\\proj2004-02-14"));
}

TEST_F(CopyDestinations, AnEmptyFolderDatedAgainHasNothingToAdd)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.files.listings["C:\\work\\proj"] = {};
    fake.files.folders.insert("C:\\work\\proj2004-02-14");
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.copier.requests.empty());
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(CopyDestinations, AFolderDatedAgainIsReadOnlyToItsFirstEntryToKnowThatItHoldsOne)
{
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    fake.files.listings["C:\\work\\proj"] = {{"a.txt"}, {"b.txt"}, {"c.txt"}};
    fake.files.folders.insert("C:\\work\\proj2004-02-14");
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    // The measure reads all three; whether it is empty, one.
    EXPECT_EQ(fake.files.entriesHanded, 3u + 1u);
}

TEST_F(CopyDestinations, AFileDatedTwiceIsNamedInFullSoThatTheShellAsks)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.files.files.insert("C:\\work\\report2004-02-14.doc");
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].from, ShellList("C:\\work\\report.doc"));
    EXPECT_EQ(fake.copier.requests[0].to, ShellList("C:\\work\\report2004-02-14.doc"));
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
        run.copier.copiesLand = true;
        run.files.folders.insert("C:\\work");
        run.files.files.insert("C:\\work\\report.doc");
        if (c.folderWasThere)
            run.files.folders.insert("C:\\work\\2004-02-14");
        run.copier.results = {c.result};
        ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), run.system);
        const std::vector<std::string> none;
        EXPECT_EQ(run.files.removedFolders, c.removed ? std::vector<std::string>{"C:\\work\\2004-02-14"} : none)
            << c.result.code << " " << c.result.aborted << " " << c.folderWasThere;
    }
}

TEST_F(CopyDestinations, AnExceptionFromTheShellLeavesNoDateFolderEither)
{
    fake.copier.throwOnFileOperation = true;
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.files.removedFolders, std::vector<std::string>{"C:\\work\\2004-02-14"});
}

TEST_F(CopyDestinations, ABatchMakesAgainADateFolderThatACancelledCopyRemoved)
{
    fake.files.files.insert("C:\\work\\b.txt");
    fake.copier.results = {{0, true}};   // the first copy is cancelled
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ProcessItem("C:\\work\\b.txt", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.files.madeDirectories, (std::vector<std::string>{"C:\\work\\2004-02-14", "C:\\work\\2004-02-14"}));
    ASSERT_EQ(fake.copier.requests.size(), 2u);
    EXPECT_EQ(fake.copier.requests[1].to, ShellList("C:\\work\\2004-02-14"));
    EXPECT_EQ(fake.files.removedFolders.size(), 1u);
}

} // namespace

namespace {

class CopyChecks : public CopyDestinations {};

TEST_F(CopyChecks, ADateFolderGoneBetweenTwoItemsIsMadeAgainNeverTakenForAName)
{
    fake.files.files.insert("C:\\work\\b.txt");
    // Deleted (or removed as empty by another run) while the first item's
    // question was up.
    fake.copier.onRequest = [](FakeFileSystem& disk) { disk.folders.erase("C:\\work\\2004-02-14"); };
    const bool stop = false;
    FakeFileNames names;
    DateItems({"C:\\work\\report.doc", "C:\\work\\b.txt"}, WithPattern(rule, "yyyy-mm-dd"), fake.system, names, stop);
    EXPECT_EQ(fake.files.madeDirectories, (std::vector<std::string>{"C:\\work\\2004-02-14", "C:\\work\\2004-02-14"}));
    ASSERT_EQ(fake.copier.requests.size(), 2u);
    for (const ShellRequest& request : fake.copier.requests)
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
        fresh.files.folders = fake.files.folders;
        fresh.files.files = fake.files.files;
        fresh.files.listings = fake.files.listings;
        (c.thereIsFolder ? fresh.files.folders : fresh.files.files).insert(c.there);
        ProcessItem(c.item, WithPattern(rule, "yyyy-mm-dd"), fresh.system);
        if (*c.sentence == '\0') {
            EXPECT_EQ(fresh.copier.requests.size(), 1u) << c.item;
            EXPECT_TRUE(fresh.reporter.messages.empty()) << c.item;
            continue;
        }
        EXPECT_TRUE(fresh.copier.requests.empty()) << c.item;
        ASSERT_EQ(fresh.reporter.messages.size(), 1u) << c.item;
        EXPECT_EQ(fresh.reporter.messages[0].text, PathMessage(c.sentence, c.there));
    }
}

TEST_F(CopyChecks, AFoldersSecondCopyOfAFolderThatCannotBeReadIsSaidAnEmptyOneIsNothing)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    fake.files.folders.insert("C:\\work\\proj2004-02-14");
    fake.files.unreadable.insert("C:\\work\\proj");
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.copier.requests.empty());
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kUnreadableFolderSentence, "C:\\work\\proj"));

    fake.reporter.messages.clear();
    fake.files.unreadable.clear();
    fake.files.listings["C:\\work\\proj"].clear();
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.copier.requests.empty());
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(CopyChecks, ADateFolderThisItemMadeIsRemovedWhileEmptyWhateverTheShellSays)
{
    // Wine says success for a source that another program holds open.
    for (const ShellResult result : {ShellResult{0, false}, ShellResult{0x71, false}, ShellResult{0, true}}) {
        FakeSystem fresh;
        fresh.files.folders = fake.files.folders;
        fresh.files.files = fake.files.files;
        fresh.copier.results = {result};

        ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fresh.system);
        EXPECT_EQ(fresh.files.removedFolders, std::vector<std::string>{"C:\\work\\2004-02-14"}) << result.code;
    }
    // One that was there before is never touched.
    fake.files.folders.insert("C:\\work\\2004-02-14");
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.files.removedFolders.empty());
}

} // namespace

namespace {

TEST_F(CopyChecks, AFoldersMeasureLetsTheWindowsAnswerAtEachFolderAndEachEntryAndEndsOnceBeforeTheCopy)
{
    fake.files.folders.insert("C:\\work\\proj\\a");
    fake.files.folders.insert("C:\\work\\proj\\b");
    fake.files.listings["C:\\work\\proj"] = {{"a", true}, {"b", true}, {"x.txt", false}};
    fake.files.listings["C:\\work\\proj\\a"] = {{"y.txt", false}};
    ProcessItem("C:\\work\\proj", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    // proj, a and b, and each of the four entries inside them: a folder of
    // many entries keeps the windows answering too.
    EXPECT_EQ(fake.copier.measuringCalls, 7);
    EXPECT_EQ(fake.files.entriesHanded, 4u);
    EXPECT_EQ(fake.copier.measuringDone, 1);
    EXPECT_EQ(fake.copier.requests.size(), 1u);
    // A file is not measured: nothing to answer meanwhile.
    ProcessItem("C:\\work\\report.doc", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.copier.measuringCalls, 7);
}

} // namespace
