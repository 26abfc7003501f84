// The real tomelo.exe, started as the shell starts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChildProcess.h"
#include "WinTestBed.h"

namespace {

class TomeloExe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy of its own, so that its settings file is this test's.
        app = temp.Wide() + L"app\\";
        CreateDirectoryW(app.c_str(), nullptr);
        ASSERT_TRUE(CopyFileW(BuiltTomeloExe().c_str(), (app + L"tomelo.exe").c_str(), FALSE));
        ini = app + L"tomelo.ini";
    }
    void TearDown() override
    {
        for (const auto& [path, bytes] : sources)
            EXPECT_EQ(ReadBytes(path), bytes) << WideToUtf8(path);
    }
    std::wstring MakeFile(const std::wstring& name)
    {
        const std::wstring path = temp.Wide() + name;
        WriteBytes(path, WideToUtf8(name));
        sources.emplace_back(path, WideToUtf8(name));
        return path;
    }
    // The profile service drops one pair of enclosing quotes: a quoted
    // pattern is stored inside double quotes.
    void Settings(const std::string& body)
    {
        WriteBytes(ini, "[Section]\r\n" + body);
        iniBytes = ReadBytes(ini);
    }
    ChildRun Run(const std::wstring& arguments, const std::function<void(HWND)>& onWindow = {})
    {
        ChildRun run = RunChild(L"\"" + app + L"tomelo.exe\" " + arguments, temp.Wide(), IDOK, onWindow);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        if (!iniBytes.empty()) {
            EXPECT_EQ(ReadBytes(ini), iniBytes) << "batch mode wrote the settings file";
        }
        return run;
    }
    static std::wstring Quote(const std::wstring& s) { return L"\"" + s + L"\""; }

    TempFolder temp;
    std::wstring app;
    std::wstring ini;
    std::string iniBytes;
    std::vector<std::pair<std::wstring, std::string>> sources;
};

TEST_F(TomeloExe, WithoutArgumentsItShowsItsWindow)
{
    for (const wchar_t* arguments : {L"", L"\"\" \"\""}) {
        std::wstring mainCaption;
        std::wstring taskbarText;
        bool mainIsOwnedByTheButton = false;
        HWND button = nullptr;
        const ChildRun run = Run(arguments, [&](HWND window) {
            wchar_t caption[64] = {};
            GetWindowTextW(window, caption, 64);
            if (GetWindow(window, GW_OWNER)) {
                mainCaption = caption;
                mainIsOwnedByTheButton = GetWindow(window, GW_OWNER) == button;
                // "Close window" on the taskbar button closes the main window.
                PostMessageW(button, WM_CLOSE, 0, 0);
            } else {
                button = window;
                taskbarText = caption;
            }
        });
        EXPECT_EQ(mainCaption, L"トメロ… Ver0.05") << arguments;
        EXPECT_EQ(taskbarText, L"トメロ・・・") << arguments;
        EXPECT_TRUE(mainIsOwnedByTheButton);
        EXPECT_TRUE(run.dialogs.empty());
    }
    EXPECT_FALSE(Exists(ini)) << "closing is not OK: nothing is stored";
}

TEST_F(TomeloExe, ThreeArgumentsMakeThreeCopiesWithTheStoredSettings)
{
    // A pattern without date elements keeps the test free of today's date.
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-gen'\"\r\n");
    const std::wstring a = MakeFile(L"a.txt");
    const std::wstring b = MakeFile(L"b b.txt");
    const std::wstring c = MakeFile(L"c.txt");
    const ChildRun run = Run(Quote(a) + L" " + Quote(b) + L" " + Quote(c));
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-gen.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"b b-gen.txt"), "b b.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"c-gen.txt"), "c.txt");
}

TEST_F(TomeloExe, AShortAliasIsDatedUnderItsLongName)
{
    Settings("HistoryType=0\r\nDateAddPosition=0\r\nDateFormat=\"'new-'\"\r\n");
    const std::wstring item = MakeFile(L"Quarterly report.doc");
    std::wstring alias(1024, L'\0');
    alias.resize(GetShortPathNameW(item.c_str(), alias.data(), 1024));
    ASSERT_NE(alias, item);
    Run(alias);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"new-Quarterly report.doc"), ReadBytes(item));
}

TEST_F(TomeloExe, APatternTheWindowWouldRefuseReachesTheEngine)
{
    // A backslash in the date text: the window refuses it, batch mode
    // passes it on, and the copy lands in a folder below.
    Settings("DateFormat=\"'x\\y'\"\r\n");
    CreateDirectoryW((temp.Wide() + L"x").c_str(), nullptr);
    const std::wstring item = MakeFile(L"report.doc");
    const ChildRun run = Run(Quote(item));
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"x\\y\\report.doc"), "report.doc");
}

TEST_F(TomeloExe, AMissingItemDoesNotStopTheOthers)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring a = MakeFile(L"a.txt");
    const std::wstring c = MakeFile(L"c.txt");
    Run(Quote(a) + L" " + Quote(temp.Wide() + L"missing.txt") + L" " + Quote(c));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\a.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\c.txt"), "c.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"dated\\missing.txt"));
}

TEST_F(TomeloExe, NamesOutsideTheCodePageAreDatedAndALookAlikeIsLeftAlone)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    std::wstring arguments;
    std::vector<std::wstring> names = {L"한국어2001-01-01.txt", L"café.txt", L"\U0001F600.txt", L"Report – final.txt"};
    for (const std::wstring& name : names)
        arguments += Quote(MakeFile(name)) + L" ";
    MakeFile(L"cafe.txt");
    const ChildRun run = Run(arguments);
    EXPECT_TRUE(run.dialogs.empty());
    for (const std::wstring& name : names)
        EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\" + name), WideToUtf8(name)) << WideToUtf8(name);
    EXPECT_FALSE(Exists(temp.Wide() + L"dated\\cafe.txt"));
}

TEST_F(TomeloExe, ARelativeArgumentIsTakenFromTheCurrentFolder)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    MakeFile(L"report.doc");
    Run(L"report.doc");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\report.doc"), "report.doc");
}

TEST_F(TomeloExe, TheSameNameMessageHasTheHiddenOwnerAndTheRunGoesOn)
{
    Settings("HistoryType=0\r\nDateFormat=\"''\"\r\n");
    const std::wstring item = MakeFile(L"report.doc");
    const ChildRun run = Run(Quote(item));
    ASSERT_EQ(run.dialogs.size(), 1u);
    EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
    EXPECT_EQ(run.dialogs[0].text,
              L"日付を付けた場合も同一ファイル名 \"report.doc\" となる為、コピーを作成できませんでした。");
}

// A folder below base (which ends in a backslash), made with all its
// parents, whose path takes that many UTF-16 units with its closing backslash.
std::wstring MakeDeepFolder(const std::wstring& base, size_t length)
{
    CreateDirectoryW(base.substr(0, base.size() - 1).c_str(), nullptr);
    std::wstring folder = base;
    while (folder.size() + 1 < length) {
        const size_t part = std::min<size_t>(100, length - folder.size() - 1);
        folder += std::wstring(part, L'd');
        CreateDirectoryW(folder.c_str(), nullptr);
        if (folder.size() + 1 < length)
            folder += L"\\";
    }
    return folder + L"\\";
}

TEST_F(TomeloExe, APathTooLongIsRefusedAndTheOthersAreDated)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring a = MakeFile(L"a.txt");
    const std::wstring deepFolder = MakeDeepFolder(temp.Wide() + L"long\\", 270);
    const std::wstring longItem = deepFolder + L"x.txt";
    WriteBytes(longItem, "x");
    const std::wstring c = MakeFile(L"c.txt");

    const ChildRun run = Run(Quote(a) + L" " + Quote(longItem) + L" " + Quote(c));
    ASSERT_EQ(run.dialogs.size(), 1u);
    EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
    EXPECT_EQ(run.dialogs[0].text, L"\"" + longItem + L"\" のパスが長すぎるため、コピーを作成できませんでした。");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\a.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\c.txt"), "c.txt");
    EXPECT_FALSE(Exists(deepFolder + L"dated"));
    EXPECT_EQ(ReadBytes(longItem), "x");
}

TEST_F(TomeloExe, AFolderWithOneFileTooDeepIsRefusedNamingIt)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring tree = temp.Wide() + L"tree";
    CreateDirectoryW(tree.c_str(), nullptr);
    WriteBytes(tree + L"\\top.txt", "top");
    // Inside the date folder every path grows by "dated\": this one to 260.
    const std::wstring sub = MakeDeepFolder(tree + L"\\", 230);
    const std::wstring deepFile = sub + std::wstring(260 - 6 - sub.size(), L'f');
    WriteBytes(deepFile, "deep");
    const std::wstring deepCopy = temp.Wide() + L"dated\\tree" + deepFile.substr(tree.size());
    ASSERT_EQ(deepCopy.size(), 260u);

    const ChildRun run = Run(Quote(tree));
    ASSERT_EQ(run.dialogs.size(), 1u);
    EXPECT_EQ(run.dialogs[0].text, L"\"" + deepCopy + L"\" のパスが長すぎるため、コピーを作成できませんでした。");
    EXPECT_FALSE(Exists(temp.Wide() + L"dated"));
}

TEST_F(TomeloExe, AWildcardDatesEveryMatchButNeverACopy)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    MakeFile(L"a.txt");
    MakeFile(L"b.txt");
    MakeFile(L"c.doc");
    // The dated copies match *.txt too, but they are made after the listing.
    Run(L"*.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-x.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"b-x.txt"), "b.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"a-x-x.txt"));
    EXPECT_FALSE(Exists(temp.Wide() + L"c-x.doc"));
}

TEST_F(TomeloExe, AWildcardInFolderModeNeverCopiesTheDateFolderIntoItself)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    MakeFile(L"one.txt");
    MakeFile(L"two.txt");
    // "app" is this test's copy of the program; it is a match like any other.
    Run(Quote(temp.Wide() + L"*"));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\one.txt"), "one.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\two.txt"), "two.txt");
    EXPECT_TRUE(IsFolder(temp.Wide() + L"dated\\app"));
    EXPECT_FALSE(Exists(temp.Wide() + L"dated\\dated"));
}

} // namespace
