// What a test program leaves on the PC when it is ended mid-test, and how
// the kit's reporter undoes it (LeftBehind.h). A program that was ended is
// stood in for by owners whose destructors never run (let go on purpose).
// On Windows the drive letter is a real one of the user's logon session;
// under Wine it is an object of the prefix's wineserver, which
// QueryDosDevice sees as Windows would (Wine's own drives, the links in the
// prefix's dosdevices folder, are another thing, which this never touches).
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DialogAnswerer.h"
#include "DosDrive.h"
#include "LeftBehind.h"
#include "MyFolders.h"
#include "TestSystem.h"
#include "WinTestBed.h"

// For a failure's message.
void PrintTo(const LeftThing& thing, std::ostream* out)
{
    *out << Describe(thing);
}

namespace {

// The record that the reporter would give, for one test; the variable is
// put back as it was.
class RecordForThisTest {
public:
    explicit RecordForThisTest(const TempFolder& temp) : path_(temp.Wide() + L"record.txt")
    {
        wchar_t previous[32768];
        const DWORD length = GetEnvironmentVariableW(kRecordVariable, previous, 32768);
        had_ = length > 0 && length < 32768;
        if (had_)
            previous_ = previous;
        SetEnvironmentVariableW(kRecordVariable, path_.c_str());
    }
    ~RecordForThisTest() { SetEnvironmentVariableW(kRecordVariable, had_ ? previous_.c_str() : nullptr); }
    RecordForThisTest(const RecordForThisTest&) = delete;
    RecordForThisTest& operator=(const RecordForThisTest&) = delete;

    std::vector<LeftThing> Open() const { return Outstanding(ReadBytes(path_)); }

private:
    std::wstring path_;
    bool had_ = false;
    std::wstring previous_;
};

bool DriveMapped(const std::wstring& drive)
{
    wchar_t target[1024];
    return QueryDosDeviceW(drive.c_str(), target, 1024) != 0;
}

// A name of this process's own in the user's Desktop, not the program's:
// a test here cannot meet a shortcut that the user keeps.
std::wstring OwnShortcutName()
{
    return L"tomelo-left-behind-" + std::to_wstring(GetCurrentProcessId());
}

// Whatever a stopped run of this test, under the same process id, left of
// that name: Wine gives the same ids to the same sequence of starts.
std::wstring FreshOwnShortcut()
{
    const std::wstring path = SpecialFolder(CSIDL_DESKTOPDIRECTORY) + L"\\" + OwnShortcutName() + L".lnk";
    DeleteFileW(path.c_str());
    DeleteFileW((path + kKeptAsideSuffix).c_str());
    return path;
}

TEST(LeftBehindTest, ARecordLeavesOpenWhatWasMadeAndNotUndone)
{
    struct Case {
        const char* label;
        std::string record;
        std::vector<LeftThing> open;
    };
    using K = LeftThing::Kind;
    const LeftThing folder{K::Folder, L"C:\\T\\tomelo-tests-7\\", L""};
    const LeftThing drive{K::Drive, L"Y:", L"\\??\\C:\\T\\tomelo-tests-7\\1\\d"};
    const LeftThing mine{K::Shortcut, L"C:\\U\\Desktop\\トメロ・・.lnk", L"C:\\U\\Desktop\\トメロ・・.lnk.kept-by-tomelo-tests"};
    const std::string f = "folder\tC:\\T\\tomelo-tests-7\\\t\n";
    const std::string d = "drive\tY:\t\\??\\C:\\T\\tomelo-tests-7\\1\\d\n";
    const std::string s =
        "shortcut\tC:\\U\\Desktop\\トメロ・・.lnk\tC:\\U\\Desktop\\トメロ・・.lnk.kept-by-tomelo-tests\n";
    const Case cases[] = {
        {"nothing", "", {}},
        {"made and undone", "made\t" + f + "undone\t" + f, {}},
        {"made, in order", "made\t" + f + "made\t" + d + "made\t" + s, {folder, drive, mine}},
        {"one undone of three", "made\t" + f + "made\t" + d + "made\t" + s + "undone\t" + d, {folder, mine}},
        {"made twice, undone once", "made\t" + d + "made\t" + d + "undone\t" + d, {drive}},
        {"undone, never made", "undone\t" + d + "made\t" + f, {folder}},
        {"the last line cut short by the end", "made\t" + f + "made\tdrive\tY:\t\\??\\C:\\T", {folder}},
        {"a line of another kind", "made\tthing\tX\t\n" + std::string("made\t") + f, {folder}},
        {"a line with too few fields", "made\tfolder\tC:\\x\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outstanding(c.record), c.open) << c.label;
}

TEST(LeftBehindTest, OwnersRecordWhatTheyMadeAndWhatTheyUndid)
{
    const TempFolder temp;
    const RecordForThisTest record(temp);
    const std::wstring folder = temp.Wide() + L"drive";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const bool myFolders = MyFoldersRefused().empty();
    if (myFolders)
        FreshOwnShortcut();
    {
        const DosDrive drive(folder);
        ASSERT_FALSE(drive.Root().empty()) << "no free drive letter";
        std::unique_ptr<ShortcutKeptAside> aside;
        if (myFolders)
            aside = std::make_unique<ShortcutKeptAside>(CSIDL_DESKTOPDIRECTORY, OwnShortcutName());
        const std::vector<LeftThing> open = record.Open();
        ASSERT_EQ(open.size(), myFolders ? 2u : 1u);
        EXPECT_EQ(open[0].kind, LeftThing::Kind::Drive);
        EXPECT_EQ(open[0].path, drive.Root().substr(0, 2));
        if (myFolders) {
            EXPECT_EQ(open[1].kind, LeftThing::Kind::Shortcut);
            EXPECT_EQ(open[1].path, aside->Path());
            EXPECT_EQ(open[1].other, L"") << "the user had no such shortcut";
        }
    }
    EXPECT_TRUE(record.Open().empty());
}

// As the reporter does after a program it ended: what the record leaves
// open is undone, newest first, and nothing of it stays. The user's own
// shortcut takes part only where the user's folders may be used.
TEST(LeftBehindTest, WhatAnEndedProgramLeftIsUndoneFromItsRecord)
{
    const TempFolder temp;
    const RecordForThisTest record(temp);
    const std::wstring runFolder = temp.Wide() + std::wstring(kRunFolderPrefix) + L"ended\\";
    ASSERT_TRUE(CreateDirectoryW(runFolder.c_str(), nullptr));
    RecordMade({LeftThing::Kind::Folder, runFolder, L""});
    WriteBytes(runFolder + L"file.txt", "x");
    const std::wstring mapped = runFolder + L"drive";
    ASSERT_TRUE(CreateDirectoryW(mapped.c_str(), nullptr));
    const bool myFolders = MyFoldersRefused().empty();
    // The user's own shortcut of that name, which the test moves aside and
    // replaces with its own.
    const std::wstring shortcut = myFolders ? FreshOwnShortcut() : std::wstring();
    if (myFolders)
        WriteBytes(shortcut, "the user's own");

    // Let go without their destructors, as TerminateProcess leaves them.
    const auto* drive = new DosDrive(mapped);
    if (myFolders) {
        new ShortcutKeptAside(CSIDL_DESKTOPDIRECTORY, OwnShortcutName());
        WriteBytes(shortcut, "the test's");
        ASSERT_TRUE(Exists(shortcut + kKeptAsideSuffix));
    }
    const std::wstring letter = drive->Root().substr(0, 2);
    ASSERT_EQ(letter.size(), 2u) << "no free drive letter";
    ASSERT_TRUE(DriveMapped(letter));

    std::vector<LeftThing> open = record.Open();
    ASSERT_EQ(open.size(), myFolders ? 3u : 2u);
    for (auto thing = open.rbegin(); thing != open.rend(); ++thing)
        EXPECT_TRUE(Undo(*thing)) << Describe(*thing);

    EXPECT_FALSE(DriveMapped(letter));
    EXPECT_FALSE(Exists(runFolder));
    if (myFolders) {
        EXPECT_EQ(ReadBytes(shortcut), "the user's own");
        EXPECT_FALSE(Exists(shortcut + kKeptAsideSuffix));
        DeleteFileW(shortcut.c_str());
    }
}

TEST(LeftBehindTest, TheReportNamesEachThing)
{
    using K = LeftThing::Kind;
    EXPECT_EQ(Describe({K::Folder, L"C:\\T\\tomelo-tests-7\\", L""}), "temporary folder C:\\T\\tomelo-tests-7\\");
    EXPECT_EQ(Describe({K::Drive, L"Y:", L"\\??\\C:\\d"}), "drive letter Y: (\\??\\C:\\d)");
    EXPECT_EQ(Describe({K::Shortcut, L"C:\\D\\トメロ・・.lnk", L"C:\\D\\a"}),
              "your shortcut C:\\D\\トメロ・・.lnk, kept aside as C:\\D\\a");
    EXPECT_EQ(Describe({K::Shortcut, L"C:\\D\\トメロ・・.lnk", L""}), "the test's shortcut C:\\D\\トメロ・・.lnk");
}

} // namespace
