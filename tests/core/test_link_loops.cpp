// A folder item that holds links: the shell's copy follows them, so the
// measuring does too, and a link that would make the copy endless refuses
// the item before anything is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Messages.h"
#include "PathParts.h"
#include "uGlobal.h"

namespace {

// The expected paths in kCases spell this path out, so both must change together. Its depth
// matters too: it leaves a parent, "C:\work", and a drive root for links to lead to.
const std::string kItem = "C:\\work\\proj";

// The item with a file and a folder in it, beside a folder elsewhere.
void OrdinaryTree(FakeFileSystem& shell)
{
    // Nothing here leads to "C:\elsewhere"; it comes into the walk only when a test links to it.
    shell.folders.insert("C:\\work");
    shell.folders.insert(kItem);
    shell.listings[kItem] = {{"a.txt", false}, {"sub", true}};
    shell.listings[kItem + "\\sub"] = {{"b.txt", false}};
    shell.listings["C:\\elsewhere"] = {{"c.txt", false}};
}

// One tree and its expected outcome. layOut is a plain function pointer, so its lambda can capture
// nothing and must work through the file system passed to it. Where sentence is nullptr, named is
// not read.
struct Case {
    const char* what;
    void (*layOut)(FakeFileSystem&);
    const char* sentence;   // nullptr: the copy is made
    const char* named;      // the link that the message names
};

// Two refusals are told apart by where the link leads. kLinkLoopSentence is for a link to the item
// itself or a folder above it; kLinkInsideLoopSentence is for a link back to another folder that
// the walk is already inside. Meeting the same folder twice is no loop as long as neither visit
// lies within the other.
const Case kCases[] = {
    {"an ordinary tree", [](FakeFileSystem&) {}, nullptr, ""},
    {"a link to the item itself",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\sub\\self", kItem); },
     kLinkLoopSentence, "C:\\work\\proj\\sub\\self"},
    {"a link to the item's parent",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\up", "C:\\work"); },
     kLinkLoopSentence, "C:\\work\\proj\\up"},
    {"a link to the drive's root",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\root", "C:\\"); },
     kLinkLoopSentence, "C:\\work\\proj\\root"},
    {"a link to the parent, in other cases",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\up", "c:\\WORK"); },
     kLinkLoopSentence, "C:\\work\\proj\\up"},
    {"a link to the parent, the item being reached through a mapped drive",
     [](FakeFileSystem& s) {
         // The link's target shares no text with "C:\work\proj", so comparing it with the item as
         // given would find no relation. Only the item's own final path shows that the target is
         // its parent.
         s.finalPaths[kItem] = "\\\\server\\share\\work\\proj";
         s.AddLink(kItem + "\\up", "\\\\server\\share\\work");
     },
     kLinkLoopSentence, "C:\\work\\proj\\up"},
    {"a link elsewhere that holds a link to the item's parent",
     [](FakeFileSystem& s) {
         s.AddLink(kItem + "\\other", "C:\\elsewhere");
         // The first link is harmless alone; the loop shows only when the walk goes on through it.
         // The message names the link by the way it was reached from the item, not as
         // "C:\elsewhere\back".
         s.AddLink("C:\\elsewhere\\back", "C:\\work");
     },
     kLinkLoopSentence, "C:\\work\\proj\\other\\back"},
    {"a link to a folder elsewhere",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\other", "C:\\elsewhere"); }, nullptr, ""},
    {"a link to a sibling whose name begins the item's",
     [](FakeFileSystem& s) {
         // "C:\work\pro" is a textual prefix of "C:\work\proj" but not a folder above it, so a
         // match has to end at a whole path component.
         s.listings["C:\\work\\pro"] = {{"d.txt", false}};
         s.AddLink(kItem + "\\pro", "C:\\work\\pro");
     },
     nullptr, ""},
    {"a link to a folder inside the item, beside it",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\again", kItem + "\\sub"); }, nullptr, ""},
    {"two links to one folder elsewhere",
     [](FakeFileSystem& s) {
         // The second visit to the folder comes after the first has ended, not inside it, so the
         // copy is finite: its content is simply made twice.
         s.AddLink(kItem + "\\x", "C:\\elsewhere");
         s.AddLink(kItem + "\\y", "C:\\elsewhere");
     },
     nullptr, ""},
    {"a link that leads nowhere",
     [](FakeFileSystem& s) { s.listings[kItem].push_back(FolderEntry{"gone", false, true, ""}); }, nullptr, ""},
    {"a cycle between two subfolders",
     [](FakeFileSystem& s) {
         // Traced: a is entered, a\tob is b, and a\tob\toa is a again, which is still open on this
         // path. The link that closes the circle is named, not the one that began it.
         s.listings[kItem].push_back({"a", true});
         s.listings[kItem].push_back({"b", true});
         s.AddLink(kItem + "\\a\\tob", kItem + "\\b");
         s.AddLink(kItem + "\\b\\toa", kItem + "\\a");
     },
     kLinkInsideLoopSentence, "C:\\work\\proj\\a\\tob\\toa"},
    {"a link to the folder that holds it, deep inside",
     [](FakeFileSystem& s) { s.AddLink(kItem + "\\sub\\here", kItem + "\\sub"); },
     kLinkInsideLoopSentence, "C:\\work\\proj\\sub\\here"},
    // Windows' compatibility junctions (a profile's "Application Data",
    // "C:\Documents and Settings") lead above themselves, and an entry on
    // each denies listing through it: the copy cannot follow them.
    {"a link to the item's parent that cannot be listed through its own path",
     [](FakeFileSystem& s) {
         // The denial sits on the link's own path, not on "C:\work". What counts is whether the
         // folder can be listed by the path the copy would take.
         s.AddLink(kItem + "\\Application Data", "C:\\work");
         s.unreadable.insert(kItem + "\\Application Data");
     },
     nullptr, ""},
    {"a link to the item itself, deep inside, that cannot be listed through its own path",
     [](FakeFileSystem& s) {
         s.AddLink(kItem + "\\sub\\self", kItem);
         s.unreadable.insert(kItem + "\\sub\\self");
     },
     nullptr, ""},
    {"a link that cannot be listed beside one to the item's parent that can",
     [](FakeFileSystem& s) {
         s.AddLink(kItem + "\\Application Data", "C:\\work");
         s.unreadable.insert(kItem + "\\Application Data");
         // Passing over the denied link must not end the check: this one has the same target, can
         // be listed, and still refuses the item.
         s.AddLink(kItem + "\\up", "C:\\work");
     },
     kLinkLoopSentence, "C:\\work\\proj\\up"},
    {"a cycle between two folders elsewhere",
     [](FakeFileSystem& s) {
         // Neither folder is the item, above it or in it, so comparing targets with the item alone
         // would miss this circle. x opens e1, y opens e2, and z returns to e1.
         s.AddLink(kItem + "\\x", "C:\\e1");
         s.AddLink("C:\\e1\\y", "C:\\e2");
         s.AddLink("C:\\e2\\z", "C:\\e1");
     },
     kLinkInsideLoopSentence, "C:\\work\\proj\\x\\y\\z"},
};

// Only the rule is shared. Each test builds its own FakeSystem, because the fakes gather messages,
// requests and listings that would carry over into the next case.
class LinkLoops : public ::testing::Test {
protected:
    DatingRule rule = StartingDatingRule();
};

// Runs each case in both modes. A refusal has to leave neither a copy request nor a date folder
// behind, so the check must come before the first directory is made.
TEST_F(LinkLoops, ALinkThatMakesTheCopyEndlessRefusesTheItemAndNothingIsMade)
{
    for (const bool folderMode : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (folderMode ? ", folder mode" : ", file-name mode"));
            rule.dateFolder = folderMode;
            rule.place = DatePlaceOf(1);
            FakeSystem fake;
            // Must come before layOut: it assigns the item's whole listing, and would wipe out
            // entries that a case has appended.
            OrdinaryTree(fake.files);
            c.layOut(fake.files);
            ProcessItem(kItem, WithPattern(rule, "yyyy-mm-dd"), fake.system);
            if (!c.sentence) {
                EXPECT_TRUE(fake.reporter.messages.empty());
                EXPECT_EQ(fake.copier.requests.size(), 1u);
                continue;
            }
            // ASSERT rather than EXPECT, since messages[0] is read next and would be out of range
            // on an empty list.
            ASSERT_EQ(fake.reporter.messages.size(), 1u);
            EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(c.sentence, c.named));
            EXPECT_EQ(fake.reporter.messages[0].caption, "トメロ");
            EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
            EXPECT_TRUE(fake.copier.requests.empty());
            EXPECT_TRUE(fake.files.madeDirectories.empty());
        }
    }
}

// Compares the path exactly as it was asked for, so two links to one folder count as different
// paths.
bool Listed(const FakeFileSystem& shell, const std::string& path)
{
    return std::find(shell.listed.begin(), shell.listed.end(), path) != shell.listed.end();
}

TEST_F(LinkLoops, ALinkToElsewhereIsMeasuredLikeAFolderAndEachFolderOnce)
{
    FakeSystem fake;
    OrdinaryTree(fake.files);
    fake.files.AddLink(kItem + "\\x", "C:\\elsewhere");
    fake.files.AddLink(kItem + "\\y", "C:\\elsewhere");
    fake.files.AddLink(kItem + "\\z", "C:\\far");
    // Only the copy is too long: below "C:\work\proj\z\" the file's path has 15 + 240 = 255 units,
    // but below "C:\work\2004-02-14\proj\z\" it has 26 + 240 = 266, past the limit of 260.
    const std::string deep = std::string(240, 'd');
    fake.files.listings["C:\\far"] = {{deep, false}};
    ProcessItem(kItem, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kTooLongSentence, "C:\\work\\2004-02-14\\proj\\z\\" + deep));
    EXPECT_TRUE(fake.copier.requests.empty());
    // The folder that two links lead to is listed through the first alone.
    EXPECT_TRUE(Listed(fake.files, kItem + "\\x"));
    EXPECT_FALSE(Listed(fake.files, kItem + "\\y"));
}

// Both obstacles are present in each pass, and the loop has to be the one reported. A check that
// returned at the first path too long would name the wrong one.
TEST_F(LinkLoops, AnEndlessCopyIsSaidBeforeAPathTooLong)
{
    for (const bool deepFirst : {true, false}) {
        SCOPED_TRACE(deepFirst ? "too long before the link" : "too long in the date folder's path");
        FakeSystem fake;
        OrdinaryTree(fake.files);
        std::string item = kItem;
        if (deepFirst) {
            // The copy's path would have 28 + 240 = 268 units, and "sub" is listed in the item
            // before the link is added.
            fake.files.listings[kItem + "\\sub"].push_back({std::string(240, 'd'), false});
        } else {
            // The date folder itself would be too long to make.
            item = "C:\\" + std::string(235, 'w') + "\\proj";
            // The item has 3 + 235 + 5 = 243 units, but the date folder beside it would have 3 +
            // 235 + 11 = 249, over the 247 that a folder may have.
            fake.files.folders.insert(item);
            // The fake keeps its listings by full path, so the moved item needs its own copies of
            // them.
            fake.files.listings[item] = fake.files.listings[kItem];
            fake.files.listings[item + "\\sub"] = fake.files.listings[kItem + "\\sub"];
        }
        // Cuts the closing backslash, so that the target is written "C:\work" as in the cases
        // above.
        fake.files.AddLink(item + "\\up", ExtractFilePath(item).substr(0, ExtractFilePath(item).size() - 1));
        ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kLinkLoopSentence, item + "\\up"));
        EXPECT_TRUE(fake.files.madeDirectories.empty());
        EXPECT_TRUE(fake.copier.requests.empty());
    }
}

// Guards the cost of the usual case: with no link in the tree, each folder is listed once, parent
// first, and no final path is asked for.
TEST_F(LinkLoops, AnOrdinaryTreeIsWalkedAsBeforeWithoutAskingWhereAnythingLeads)
{
    FakeSystem fake;
    OrdinaryTree(fake.files);
    ProcessItem(kItem, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_EQ(fake.files.listed, (std::vector<std::string>{kItem, kItem + "\\sub"}));
    EXPECT_TRUE(fake.files.finalPathsAsked.empty());
    EXPECT_EQ(fake.copier.requests.size(), 1u);
}

} // namespace
