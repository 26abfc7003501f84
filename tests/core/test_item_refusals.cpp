// What the copy engine refuses before the shell is asked: roots, and
// copies whose paths the shell cannot take.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fakes.h"
#include "Messages.h"
#include "PathLimits.h"
#include "Utf8.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

class Refusals : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.files.folders.insert("C:\\Docs");
    }

    void ExpectOneMessage(const std::string& text)
    {
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        EXPECT_EQ(fake.reporter.messages[0].text, text);
        EXPECT_EQ(fake.reporter.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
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
            fake.reporter.messages.clear();
            fake.copier.requests.clear();
            fake.files.folders.insert(c.folder);
            fake.files.listings[c.folder] = c.inside;
            ProcessItem(c.folder, WithPattern(rule, pattern), fake.system);
            if (c.tooLong.empty()) {
                EXPECT_TRUE(fake.reporter.messages.empty()) << c.folder.size();
                EXPECT_EQ(fake.copier.requests.size(), 1u) << c.folder.size();
            } else {
                ExpectOneMessage(PathMessage(kTooLongSentence, c.tooLong));
                EXPECT_TRUE(fake.copier.requests.empty());
            }
        }
    }
    void ExpectNothingMade()
    {
        EXPECT_TRUE(fake.copier.requests.empty());
        EXPECT_TRUE(fake.files.madeDirectories.empty());
    }

    FakeSystem fake;
    DatingRule rule = StartingDatingRule();
};

TEST_F(Refusals, ARootIsRefusedBeforeAnythingIsAskedOfTheDisk)
{
    for (const char* root : {"C:\\", "\\\\server\\share", "\\\\server\\share\\"}) {
        for (bool folderMode : {true, false}) {
            fake.reporter.messages.clear();
            rule.dateFolder = folderMode;
            ProcessItem(root, WithPattern(rule, "yyyy-mm-dd"), fake.system);
            ExpectOneMessage(PathMessage(kRootSentence, root));
            ExpectNothingMade();
            EXPECT_TRUE(fake.files.queried.empty()) << root;
            EXPECT_TRUE(fake.files.listed.empty()) << root;
        }
    }
}

TEST_F(Refusals, AMissingItemInFolderModeMakesNoDateFolderButStillGoesToTheShell)
{
    ProcessItem("C:\\Docs\\nosuch.txt", WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.files.madeDirectories.empty());
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].to, ShellList("C:\\Docs\\2004-02-14\\nosuch.txt"));
    EXPECT_TRUE(fake.reporter.messages.empty());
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

} // namespace


namespace {

// A walk made once serves a copy to any destination: for each length of
// destination, the path said too long is the first of the walk's order
// whose copy reaches its limit (260 for a file, 248 for a folder).
TEST(WalkedFolder, NamesTheFirstPathTooLongForEveryDestination)
{
    FakeSystem fake;
    const std::string item = "C:\\" + std::string(120, 'i');
    fake.files.folders = {item, item + "\\" + std::string(20, 'b'), item + "\\" + std::string(50, 'e'),
                          item + "\\" + std::string(50, 'e') + "\\fffff"};
    fake.files.listings[item] = {{std::string(30, 'a'), false},
                                 {std::string(20, 'b'), true},
                                 {std::string(70, 'd'), false},
                                 {std::string(50, 'e'), true}};
    fake.files.listings[item + "\\" + std::string(20, 'b')] = {{std::string(60, 'c'), false}};
    fake.files.listings[item + "\\" + std::string(50, 'e')] = {{"fffff", true}};
    // The copy's paths below the item, in the order the copy walks them.
    const struct {
        std::string below;
        bool isFolder;
    } walked[] = {
        {"\\" + std::string(30, 'a'), false},
        {"\\" + std::string(20, 'b'), true},
        {"\\" + std::string(20, 'b') + "\\" + std::string(60, 'c'), false},
        {"\\" + std::string(70, 'd'), false},
        {"\\" + std::string(50, 'e'), true},
        {"\\" + std::string(50, 'e') + "\\fffff", true},
    };
    const WalkedFolder once = WalkFolder(item, false, fake.system);
    for (std::size_t length = 150; length < 248; ++length) {
        const std::string destination = "D:\\" + std::string(length - 3, 'x');
        std::string expected;
        for (const auto& each : walked) {
            if (destination.size() + each.below.size() >= (each.isFolder ? 248u : 260u)) {
                expected = destination + each.below;
                break;
            }
        }
        const CopyObstacle shared = ObstacleToCopy(item, true, "", destination, fake.system, &once);
        EXPECT_EQ(shared.path, expected) << length;
        EXPECT_EQ(shared.kind, expected.empty() ? CopyObstacle::Kind::None : CopyObstacle::Kind::TooLong) << length;
        EXPECT_EQ(ObstacleToCopy(item, true, "", destination, fake.system).path, expected) << length;
    }
}

} // namespace
