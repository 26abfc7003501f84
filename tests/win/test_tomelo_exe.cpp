// The real tomelo.exe, started as the shell starts it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Version.h"
#include "ChildProcess.h"
#include "SystemDpi.h"
#include "TestSystem.h"
#include "VolumeSkips.h"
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
    // Every dialog the program shows is one that the test expects; batch
    // mode (no onWindow) shows no other window but its taskbar button.
    ChildRun Run(const std::wstring& arguments, size_t expectedDialogs = 0,
                 std::function<void(HWND)> onWindow = {})
    {
        if (!onWindow) {
            onWindow = [](HWND window) {
                // A window gone by the time it is read cannot be judged: the
                // batch's own button goes so when a busy machine's scan
                // first sees it as the batch ends.
                if (IsBatchTaskbarButton(window) || !IsWindow(window))
                    return;
                wchar_t caption[64] = {};
                GetWindowTextW(window, caption, 64);
                ADD_FAILURE() << "batch mode showed a window: \"" << WideToUtf8(caption) << "\"";
            };
        }
        ChildRun run = RunChild(L"\"" + app + L"tomelo.exe\" " + arguments, temp.Wide(), IDOK, onWindow);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(run.dialogs.size(), expectedDialogs) << Describe(run.dialogs);
        if (!iniBytes.empty()) {
            EXPECT_EQ(ReadBytes(ini), iniBytes) << "batch mode wrote the settings file";
        }
        return run;
    }
    static std::string Describe(const std::vector<DialogAnswerer::Dialog>& dialogs)
    {
        std::string out;
        for (const auto& d : dialogs)
            out += "\n  \"" + WideToUtf8(d.caption) + "\": " + WideToUtf8(d.text);
        return out;
    }
    // The dialogs of batch mode have the application's window as their
    // owner: shown at no size, it is only the program's taskbar button.
    static void ExpectTheHiddenOwner(const std::vector<DialogAnswerer::Dialog>& dialogs)
    {
        for (const auto& d : dialogs)
            EXPECT_EQ(d.ownerClass, L"TomeloApplication") << WideToUtf8(d.caption) << ": " << WideToUtf8(d.text);
    }
    static std::wstring Quote(const std::wstring& s) { return L"\"" + s + L"\""; }

    TempFolder temp;
    std::wstring app;
    std::wstring ini;
    std::string iniBytes;
    std::vector<std::pair<std::wstring, std::string>> sources;
};

TEST_F(TomeloExe, WithoutArgumentsItShowsItsWindowWhichHasTheTaskbarButton)
{
    for (const wchar_t* arguments : {L"", L"\"\" \"\""}) {
        std::wstring mainCaption;
        std::vector<std::wstring> others;
        bool hasItsOwnButton = false;
        bool mainAcceptsDrops = false;
        const ChildRun run = Run(arguments, 0, [&](HWND window) {
            wchar_t caption[64] = {};
            GetWindowTextW(window, caption, 64);
            if (!IsMainWindow(window)) {
                others.push_back(caption);
                return;
            }
            mainCaption = caption;
            // The shell gives a button to an unowned window with
            // WS_EX_APPWINDOW: the button, Alt+Tab and the thumbnail show
            // this window, captioned as it is.
            const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
            hasItsOwnButton = !GetWindow(window, GW_OWNER) && (exStyle & WS_EX_APPWINDOW) &&
                              !(exStyle & WS_EX_TOOLWINDOW);
            mainAcceptsDrops = (exStyle & WS_EX_ACCEPTFILES) != 0;
            // "Close window" on its taskbar button closes it.
            PostMessageW(window, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(mainCaption, L"トメロ… Ver" TOMELO_VERSION) << arguments;
        EXPECT_TRUE(hasItsOwnButton);
        EXPECT_TRUE(mainAcceptsDrops);
        // No window of no size beside it, whose button would show nothing.
        EXPECT_TRUE(others.empty()) << WideToUtf8(others.empty() ? L"" : others[0]);
    }
    EXPECT_FALSE(Exists(ini)) << "closing is not OK: nothing is stored";
}

TEST_F(TomeloExe, TheSettingsFileIsBesideTheExeWhateverTheCurrentFolder)
{
    // The program runs in temp, its exe lies in temp\app: a settings file in
    // the current folder is neither read nor written.
    const std::wstring elsewhere = temp.Wide() + L"tomelo.ini";
    WriteBytes(elsewhere, "[Section]\r\nHistoryType=0\r\nDateFormat=\"'-wrong'\"\r\n");
    const std::string elsewhereBytes = ReadBytes(elsewhere);
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-beside'\"\r\n");
    MakeFile(L"a.txt");
    Run(L"a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-beside.txt"), "a.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"a-wrong.txt"));

    // OK in the window writes it.
    DeleteFileW(ini.c_str());
    iniBytes.clear();
    Run(L"", 0, [](HWND window) {
        if (IsMainWindow(window))
            PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_NE(ReadBytes(ini).find("DateFormat="), std::string::npos);
    EXPECT_EQ(ReadBytes(elsewhere), elsewhereBytes);
}

TEST_F(TomeloExe, ASettingsFileSavedAsUtf8IsReadAsUtf8)
{
    // As Notepad saves it. Windows' profile service does not find the
    // section after the mark (Wine's does); 한 is outside the Japanese code
    // page, and a batch uses the pattern as written.
    struct Case {
        const char* what;
        std::string mark;
        const char* pattern;
        const wchar_t* copy;
    };
    const Case cases[] = {
        {"without the mark", "", "'-版'", L"a-版.txt"},
        {"with the mark", "\xEF\xBB\xBF", "'-版'", L"a-版.txt"},
        {"outside the code page", "", "'-한'", L"a-한.txt"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring base = temp.Wide() + L"utf" + std::to_wstring(n++) + L"\\";
        CreateDirectoryW(base.c_str(), nullptr);
        WriteBytes(base + L"a.txt", "a.txt");
        WriteBytes(ini, c.mark + "[Section]\r\nHistoryType=0\r\nDateAddPosition=1\r\nDateFormat=" + c.pattern + "\r\n");
        iniBytes = ReadBytes(ini);
        Run(Quote(base + L"a.txt"));
        EXPECT_EQ(ReadBytes(base + c.copy), "a.txt");
    }
}

TEST_F(TomeloExe, ThreeArgumentsMakeThreeCopiesWithTheStoredSettings)
{
    // A pattern without date elements keeps the test free of today's date.
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-gen'\"\r\n");
    const std::wstring a = MakeFile(L"a.txt");
    const std::wstring b = MakeFile(L"b b.txt");
    const std::wstring c = MakeFile(L"c.txt");
    Run(Quote(a) + L" " + Quote(b) + L" " + Quote(c));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-gen.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"b b-gen.txt"), "b b.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"c-gen.txt"), "c.txt");
}

TEST_F(TomeloExe, AShortAliasIsDatedUnderItsLongName)
{
    Settings("HistoryType=0\r\nDateAddPosition=0\r\nDateFormat=\"'new-'\"\r\n");
    SKIP_UNLESS_SHORT_NAMES_IN(temp.Wide());
    const std::wstring item = MakeFile(L"Quarterly report.doc");
    std::wstring alias(1024, L'\0');
    alias.resize(GetShortPathNameW(item.c_str(), alias.data(), 1024));
    ASSERT_NE(alias, item);
    Run(alias);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"new-Quarterly report.doc"), ReadBytes(item));
}

TEST_F(TomeloExe, AStoredPatternThatMakesNoNameIsRefusedBeforeAnythingIsMade)
{
    // A backslash in the date text would put the copy in a folder below;
    // ".." would put it in the parent folder, over an unrelated file there.
    struct Case { const char* stored; const wchar_t* shown; };
    const Case cases[] = {{"\"'x\\y'\"", L"'x\\y'"}, {"\"'..'\"", L"'..'"}, {"\"hh:nn\"", L"hh:nn"}};
    CreateDirectoryW((temp.Wide() + L"x").c_str(), nullptr);
    CreateDirectoryW((temp.Wide() + L"sub").c_str(), nullptr);
    const std::wstring item = temp.Wide() + L"sub\\report.doc";
    WriteBytes(item, "report in sub");
    const std::wstring unrelated = MakeFile(L"report.doc");
    for (const Case& c : cases) {
        Settings(std::string("DateFormat=") + c.stored + "\r\n");
        // Said once for the batch, not once an item.
        const ChildRun run = Run(Quote(item) + L" " + Quote(item) + L" " + Quote(unrelated), 1);
        ASSERT_EQ(run.dialogs.size(), 1u) << c.stored;
        ExpectTheHiddenOwner(run.dialogs);
        EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
        EXPECT_EQ(run.dialogs[0].text, PathMessageW(kUnusableFormatSentence, c.shown));
    }
    EXPECT_FALSE(Exists(temp.Wide() + L"x\\y"));
    EXPECT_EQ(ReadBytes(unrelated), "report.doc") << "the file in the parent folder was replaced";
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
    Run(arguments);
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
    // With an empty date text every item keeps its own name.
    Settings("HistoryType=0\r\nDateFormat=\"''\"\r\n");
    const ChildRun run = Run(Quote(MakeFile(L"report.doc")) + L" " + Quote(MakeFile(L"notes.txt")), 2);
    ASSERT_EQ(run.dialogs.size(), 2u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
    EXPECT_EQ(run.dialogs[0].text,
              L"日付を付けた場合も同一ファイル名 \"report.doc\" となる為、コピーを作成できませんでした。");
    EXPECT_EQ(run.dialogs[1].text,
              L"日付を付けた場合も同一ファイル名 \"notes.txt\" となる為、コピーを作成できませんでした。");
}

TEST_F(TomeloExe, TheShellsQuestionHasTheHiddenOwner)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring item = MakeFile(L"report.doc");
    CreateDirectoryW((temp.Wide() + L"dated").c_str(), nullptr);
    WriteBytes(temp.Wide() + L"dated\\report.doc", "kept");
    const ChildRun run = Run(Quote(item), 1);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\report.doc"), "kept") << "the question was answered No";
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

    const ChildRun run = Run(Quote(a) + L" " + Quote(longItem) + L" " + Quote(c), 1);
    ASSERT_EQ(run.dialogs.size(), 1u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kTooLongSentence, longItem));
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

    const ChildRun run = Run(Quote(tree), 1);
    ASSERT_EQ(run.dialogs.size(), 1u);
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kTooLongSentence, deepCopy));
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

TEST_F(TomeloExe, AnArgumentEndingInASeparatorDatesTheFolderItself)
{
    // As a prompt's Tab completion writes it: the folder, not a place in it.
    Settings("DateFormat=\"'dated'\"\r\n");
    CreateDirectoryW((temp.Wide() + L"reports").c_str(), nullptr);
    WriteBytes(temp.Wide() + L"reports\\r.txt", "r");
    Run(L".\\reports\\");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\reports\\r.txt"), "r");
    EXPECT_FALSE(Exists(temp.Wide() + L"reports\\dated"));
}

TEST_F(TomeloExe, ARootIsRefusedAndTheOthersAreDated)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    const std::wstring a = MakeFile(L"a.txt");
    const ChildRun run = Run(L"C:\\ " + Quote(a), 1);
    ASSERT_EQ(run.dialogs.size(), 1u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].caption, L"トメロ");
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kRootSentence, L"C:\\"));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-x.txt"), "a.txt");
    EXPECT_FALSE(Exists(L"C:\\-x"));
}

TEST_F(TomeloExe, AMissingItemInFolderModeLeavesNoDateFolderAndOnlyWindowsShellReportsIt)
{
    // Windows' shell reports the missing item in a box of its own; Wine's
    // says nothing.
    Settings("DateFormat=\"'dated'\"\r\n");
    Run(L"nosuch.txt", RunsUnderWine() ? 0 : 1);
    EXPECT_FALSE(Exists(temp.Wide() + L"dated"));
}

TEST_F(TomeloExe, AWildcardThatMatchesNothingIsNamedAsTyped)
{
    Settings("DateFormat=\"'dated'\"\r\n");
    const ChildRun run = Run(L"*.none", 1);
    ASSERT_EQ(run.dialogs.size(), 1u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kNoMatchSentence, L"*.none"));
    EXPECT_FALSE(Exists(temp.Wide() + L"dated"));
}

TEST_F(TomeloExe, ASecondWildcardRunOnTheSameDayTakesNeitherTodaysCopiesNorHiddenItems)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    MakeFile(L"a.txt");
    MakeFile(L"b-x.txt");   // today's copy of a b.txt that has gone since
    MakeFile(L"h.txt");
    SetFileAttributesW((temp.Wide() + L"h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // No same-name message for b-x.txt, nothing for the hidden file.
    Run(L"*.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a-x.txt"), "a.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"h-x.txt"));

    // Folder mode: today's date folder is never copied into itself.
    Settings("DateFormat=\"'dated'\"\r\n");
    CreateDirectoryW((temp.Wide() + L"dated").c_str(), nullptr);
    Run(L"*");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\a.txt"), "a.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"dated\\dated"));
}

TEST_F(TomeloExe, AMessageNamingALongPathStaysNarrowerThan800PixelsAt96And144Dpi)
{
    // Wine takes the value at the next program's start; Windows only at the
    // next sign-in, and it is the user's own registry.
    SKIP_ON_WINDOWS("sets HKCU\\Control Panel\\Desktop\\LogPixels to choose the dpi, which works so only in a Wine prefix");
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring deepFolder = MakeDeepFolder(temp.Wide() + L"long\\", 260);
    const std::wstring longItem = deepFolder + L"x.txt";
    WriteBytes(longItem, "x");
    for (DWORD dpi : {96u, 144u}) {
        const SystemDpi system(dpi);
        const ChildRun run = Run(Quote(longItem), 1);
        ASSERT_EQ(run.dialogs.size(), 1u);
        EXPECT_EQ(run.dialogs[0].text, PathMessageW(kTooLongSentence, longItem));
        EXPECT_LT(run.dialogs[0].width, 800) << dpi << " dpi";
        EXPECT_GT(run.dialogs[0].width, 0);
    }
}

// The same program run with its own answer to every dialog.
ChildRun RunAnswering(const std::wstring& app, const std::wstring& arguments, const std::wstring& folder, int answer)
{
    ChildRun run = RunChild(L"\"" + app + L"tomelo.exe\" " + arguments, folder, answer);
    EXPECT_TRUE(run.finished);
    return run;
}

TEST_F(TomeloExe, AFolderDatedTwiceOnOneDayGoesOntoItsFirstCopyNeverIntoIt)
{
    struct Mode { const char* settings; const wchar_t* copy; };
    const Mode modes[] = {
        {"DateFormat=\"'dated'\"\r\n", L"dated\\proj"},
        {"HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-gen'\"\r\n", L"proj-gen"},
    };
    int n = 0;
    for (const Mode& mode : modes) {
        Settings(mode.settings);
        for (const int answer : {IDYES, IDNO}) {
            const std::wstring base = temp.Wide() + L"case" + std::to_wstring(n++) + L"\\";
            CreateDirectoryW(base.c_str(), nullptr);
            CreateDirectoryW((base + L"proj").c_str(), nullptr);
            WriteBytes(base + L"proj\\a.txt", "first");
            const ChildRun first = RunAnswering(app, Quote(base + L"proj"), temp.Wide(), IDCANCEL);
            EXPECT_TRUE(first.dialogs.empty()) << Describe(first.dialogs);
            ASSERT_EQ(ReadBytes(base + mode.copy + L"\\a.txt"), "first");

            WriteBytes(base + L"proj\\a.txt", "second");
            const ChildRun second = RunAnswering(app, Quote(base + L"proj"), temp.Wide(), answer);
            const std::string label = WideToUtf8(mode.copy) + (answer == IDYES ? " replace" : " skip");
            EXPECT_FALSE(second.dialogs.empty()) << label << ": the shell asked nothing";
            EXPECT_EQ(ReadBytes(base + mode.copy + L"\\a.txt"), answer == IDYES ? "second" : "first") << label;
            EXPECT_FALSE(Exists(base + mode.copy + L"\\proj")) << label << ": nested in its first copy";
            EXPECT_FALSE(Exists(base + mode.copy + L"\\a.txt\\")) << label;
        }
    }
}

TEST_F(TomeloExe, APatternEndingInADotTakesOnlyNamesWithoutAnExtension)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    struct Case { const wchar_t* argument; std::vector<const wchar_t*> dated; std::vector<const wchar_t*> not_; };
    const Case cases[] = {
        {L"*.", {L"noext-x", L"ab-x"}, {L"with-x.txt", L"ab-x.txt"}},
        {L"a?.", {L"ab-x"}, {L"ab-x.txt", L"noext-x"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::wstring folder = L"set" + std::to_wstring(n++) + L"\\";
        CreateDirectoryW((temp.Wide() + folder).c_str(), nullptr);
        for (const wchar_t* name : {L"noext", L"with.txt", L"ab", L"ab.txt"})
            WriteBytes(temp.Wide() + folder + name, WideToUtf8(name));
        Run(folder + c.argument);
        for (const wchar_t* name : c.dated)
            EXPECT_TRUE(Exists(temp.Wide() + folder + name)) << WideToUtf8(c.argument) << " " << WideToUtf8(name);
        for (const wchar_t* name : c.not_)
            EXPECT_FALSE(Exists(temp.Wide() + folder + name)) << WideToUtf8(c.argument) << " " << WideToUtf8(name);
    }
}

// The entries of a folder, by name.
std::set<std::wstring> Entries(const std::wstring& folder)
{
    std::set<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().wstring());
    return names;
}

// What running something added to a folder, by name.
std::set<std::wstring> Added(const std::wstring& folder, const std::function<void()>& run)
{
    const std::set<std::wstring> before = Entries(folder);
    run();
    std::set<std::wstring> added = Entries(folder);
    for (const std::wstring& name : before)
        added.erase(name);
    return added;
}

// Each item's copy carries its own last write, never the day of the run.
TEST_F(TomeloExe, WithTheItemsOwnDateEachCopyIsDatedByItsLastWriteInEveryMode)
{
    const SYSTEMTIME saved{2019, 3, 6, 2, 12, 0, 0, 0};      // 2019-03-02, noon
    const SYSTEMTIME deeper{2020, 5, 3, 6, 9, 30, 0, 0};    // 2020-05-06, deep in proj
    const std::wstring report = MakeFile(L"report.doc");
    const std::wstring proj = temp.Wide() + L"proj";
    CreateDirectoryW(proj.c_str(), nullptr);
    CreateDirectoryW((proj + L"\\sub").c_str(), nullptr);
    WriteBytes(proj + L"\\a.txt", "a");
    WriteBytes(proj + L"\\sub\\deep.txt", "deep");
    // Set once everything is written, which moves a folder's own time on.
    ASSERT_TRUE(SetLocalWriteTime(proj + L"\\sub\\deep.txt", deeper));
    for (const std::wstring& path : {report, proj + L"\\a.txt", proj + L"\\sub", proj})
        ASSERT_TRUE(SetLocalWriteTime(path, saved)) << WideToUtf8(path);

    const struct {
        const char* settings;
        const wchar_t* reportCopy;
        const wchar_t* projCopy;
    } modes[] = {
        {"HistoryType=1\r\nDateFormat=yyyy-mm-dd\r\nDateSource=1\r\n", L"2019-03-02\\report.doc",
         L"2020-05-06\\proj"},
        {"HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=_yyyymmdd\r\nDateSource=1\r\n",
         L"report_20190302.doc", L"proj_20200506"},
        {"HistoryType=0\r\nDateAddPosition=0\r\nDateFormat=yymmdd_\r\nDateSource=1\r\n", L"190302_report.doc",
         L"200506_proj"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.settings);
        Settings(mode.settings);
        Run(Quote(report) + L" " + Quote(proj));
        EXPECT_EQ(ReadBytes(temp.Wide() + mode.reportCopy), "report.doc");
        EXPECT_EQ(ReadBytes(temp.Wide() + mode.projCopy + L"\\sub\\deep.txt"), "deep");
    }
}

// A copy keeps its original's last write, so the unchanged item meets its
// own copy again: the shell asks, and no second generation is made.
TEST_F(TomeloExe, TheSameUnchangedItemHandedOverTwiceMakesOneCopy)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=_yyyymmdd\r\nDateSource=1\r\n");
    const std::wstring report = MakeFile(L"report.doc");
    ASSERT_TRUE(SetLocalWriteTime(report, SYSTEMTIME{2019, 3, 6, 2, 12, 0, 0, 0}));
    const ChildRun first = RunAnswering(app, Quote(report), temp.Wide(), IDCANCEL);
    EXPECT_TRUE(first.dialogs.empty()) << Describe(first.dialogs);
    const ChildRun second = RunAnswering(app, Quote(report), temp.Wide(), IDYES);
    EXPECT_FALSE(second.dialogs.empty()) << "the shell asked nothing";
    std::set<std::wstring> names = Entries(temp.Wide());
    names.erase(L"app");   // the program's own folder
    EXPECT_EQ(names, (std::set<std::wstring>{L"report.doc", L"report_20190302.doc"}));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"report_20190302.doc"), "report.doc");
}

TEST_F(TomeloExe, AWildcardTakesTheOriginalsNotTheirEarlierGenerations)
{
    // A year's shape is four digits whatever today is: the earlier date
    // folders' names hold no dependence on today's date.
    Settings("DateFormat=\"'v'yyyy\"\r\n");
    const std::wstring work = temp.Wide() + L"work\\";
    CreateDirectoryW(work.c_str(), nullptr);
    for (const wchar_t* earlier : {L"v1999", L"v2000"}) {
        CreateDirectoryW((work + earlier).c_str(), nullptr);
        WriteBytes(work + earlier + L"\\a.txt", "earlier");
    }
    CreateDirectoryW((work + L"proj").c_str(), nullptr);
    WriteBytes(work + L"a.txt", "a");
    const std::set<std::wstring> made = Added(work, [&] { Run(Quote(work + L"*")); });
    ASSERT_EQ(made.size(), 1u) << "one date folder";
    EXPECT_EQ(Entries(work + *made.begin()), (std::set<std::wstring>{L"a.txt", L"proj"}));

    // File-name mode: report-v1999.doc would become report.doc's dated copy
    // and, sorted after it, replace it.
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-v'yyyy\"\r\n");
    const std::wstring docs = temp.Wide() + L"docs\\";
    CreateDirectoryW(docs.c_str(), nullptr);
    WriteBytes(docs + L"report.doc", "today's original");
    WriteBytes(docs + L"report-v1999.doc", "an earlier generation");
    WriteBytes(docs + L"memo-v1999.doc", "a dated original");
    const std::set<std::wstring> dated = Added(docs, [&] { Run(Quote(docs + L"*.doc")); });
    ASSERT_EQ(dated.size(), 2u);
    for (const std::wstring& name : dated) {
        const std::string expected = name.starts_with(L"report") ? "today's original" : "a dated original";
        EXPECT_EQ(ReadBytes(docs + name), expected) << WideToUtf8(name);
    }
}

TEST_F(TomeloExe, AnEarlierCopyIsLeftOutWhereTheOriginalsNameEndsInADigit)
{
    // A year is four digits whatever today is. Read by the digit runs alone,
    // scan11999v.pdf would be a scan.pdf's copy, and taken for an original.
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"yyyy'v'\"\r\n");
    const std::wstring docs = temp.Wide() + L"docs\\";
    CreateDirectoryW(docs.c_str(), nullptr);
    for (const wchar_t* name : {L"scan1.pdf", L"scan2.pdf", L"scan11999v.pdf", L"scan21999v.pdf"})
        WriteBytes(docs + name, WideToUtf8(name));
    const std::set<std::wstring> dated = Added(docs, [&] { Run(Quote(docs + L"*.pdf")); });
    ASSERT_EQ(dated.size(), 2u);
    for (const std::wstring& name : dated) {
        const std::wstring original = name.substr(0, 5) + L".pdf";
        EXPECT_EQ(ReadBytes(docs + name), WideToUtf8(original)) << WideToUtf8(name);
    }
}

TEST_F(TomeloExe, ItemsWhoseCopiesWouldMeetGiveOneCopyAndOneMessage)
{
    Settings("HistoryType=0\r\nDateAddPosition=0\r\nDateFormat=yyyy\r\n");
    const std::wstring docs = temp.Wide() + L"docs\\";
    CreateDirectoryW(docs.c_str(), nullptr);
    WriteBytes(docs + L"01計画.xlsx", "01");
    WriteBytes(docs + L"計画.xlsx", "plan");
    ChildRun run;
    // The dated item is the one whose name the dating keeps, whatever the order.
    const std::set<std::wstring> dated =
        Added(docs, [&] { run = Run(Quote(docs + L"01計画.xlsx") + L" " + Quote(docs + L"計画.xlsx"), 1); });
    ASSERT_EQ(dated.size(), 1u);
    EXPECT_EQ(ReadBytes(docs + *dated.begin()), "plan");
    ASSERT_EQ(run.dialogs.size(), 1u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].text,
              Utf8ToWide(MeetingMessage({Meeting{"01計画.xlsx", WideToUtf8(*dated.begin())}})));
}

TEST_F(TomeloExe, ACancelInTheShellsQuestionEndsTheBatch)
{
    // The second run of the day asks before it replaces the first folder's
    // copy; after its Cancel the program asks whether the rest goes on, and
    // Cancel there ends the run: the next item gets no copy.
    Settings("DateFormat=\"'dated'\"\r\n");
    for (const wchar_t* folder : {L"f", L"g"}) {
        CreateDirectoryW((temp.Wide() + folder).c_str(), nullptr);
        WriteBytes(temp.Wide() + folder + L"\\x.txt", "x");
        WriteBytes(temp.Wide() + folder + L"\\y.txt", "y");
    }
    Run(Quote(temp.Wide() + L"f"));
    ASSERT_TRUE(Exists(temp.Wide() + L"dated\\f\\y.txt"));
    const ChildRun run = RunChild(L"\"" + app + L"tomelo.exe\" " + Quote(temp.Wide() + L"f") + L" " +
                                      Quote(temp.Wide() + L"g"),
                                  temp.Wide(), IDCANCEL);
    EXPECT_TRUE(run.finished);
    ASSERT_FALSE(run.dialogs.empty()) << "the shell asked nothing";
    EXPECT_FALSE(Exists(temp.Wide() + L"dated\\g")) << Describe(run.dialogs);
    // A cancel looks like a "no" to the program, which asks; Cancel on the
    // question is its いいえ, and the item left is named.
    if (RunsUnderWine()) {
        ASSERT_EQ(run.dialogs.size(), 3u) << Describe(run.dialogs);
        EXPECT_EQ(run.dialogs[1].text, Utf8ToWide(GoOnQuestion(1)));
        EXPECT_EQ(run.dialogs[2].text, Utf8ToWide(NamesMessage(kNotCopiedSentence, {"g"})));
    }
}

TEST_F(TomeloExe, ANoToTheShellsQuestionAsksWhetherTheRestGoesOn)
{
    // Wine's shell reports a "no" for a file onto a file as a cancel, and
    // for a file into its date folder as 0 with the aborted flag: the
    // program asks about the rest only after the first.
    const std::string fileNames = "HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-gen'\"\r\n";
    const std::string folders = "DateFormat=\"'dated'\"\r\n";
    struct Case {
        const char* what;
        const std::string& settings;
        const wchar_t* copyOfA;
        const wchar_t* copyOfB;
        const wchar_t* copyOfC;
        int goOn;   // the answer to the program's question
        bool askedUnderWine;
    };
    const Case cases[] = {
        {"file-name mode, はい", fileNames, L"a-gen.txt", L"b-gen.txt", L"c-gen.txt", IDYES, true},
        {"file-name mode, いいえ", fileNames, L"a-gen.txt", L"b-gen.txt", L"c-gen.txt", IDNO, true},
        {"folder mode, a file", folders, L"dated\\a.txt", L"dated\\b.txt", L"dated\\c.txt", IDNO, false},
    };
    const std::wstring question = Utf8ToWide(GoOnQuestion(2));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings(c.settings);
        const std::wstring base = temp.Wide() + L"case" + std::to_wstring(n++) + L"\\";
        CreateDirectoryW(base.c_str(), nullptr);
        CreateDirectoryW((base + L"dated").c_str(), nullptr);
        std::wstring arguments;
        for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"}) {
            WriteBytes(base + name, WideToUtf8(name));
            arguments += Quote(base + name) + L" ";
        }
        WriteBytes(base + c.copyOfA, "kept");
        // いいえ to the shell, the case's answer to the program, OK to a message.
        const ChildRun run = RunChildChoosing(L"\"" + app + L"tomelo.exe\" " + arguments, temp.Wide(), IDNO,
                                              [&](const DialogAnswerer::Dialog& d) {
                                                  if (d.text == question)
                                                      return c.goOn;
                                                  return d.caption == L"トメロ" ? IDOK : IDNO;
                                              });
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(ReadBytes(base + c.copyOfA), "kept");
        const auto asked = std::find_if(run.dialogs.begin(), run.dialogs.end(),
                                        [&](const DialogAnswerer::Dialog& d) { return d.text == question; });
        // Windows' copy engine may report a skip otherwise: only Wine's
        // report is known.
        if (RunsUnderWine())
            ASSERT_EQ(asked != run.dialogs.end(), c.askedUnderWine) << Describe(run.dialogs);
        const bool restCopied = asked == run.dialogs.end() || c.goOn == IDYES;
        EXPECT_EQ(ReadBytes(base + c.copyOfB), restCopied ? "b.txt" : "") << Describe(run.dialogs);
        EXPECT_EQ(ReadBytes(base + c.copyOfC), restCopied ? "c.txt" : "");
        if (asked == run.dialogs.end())
            continue;
        EXPECT_EQ(asked->caption, L"トメロ");
        EXPECT_EQ(asked->ownerClass, L"TomeloApplication");
        EXPECT_EQ(asked->defaultButton, IDNO) << "stopping is the answer Enter gives";
        ASSERT_EQ(run.dialogs.end() - asked, restCopied ? 1 : 2) << Describe(run.dialogs);
        if (!restCopied) {
            EXPECT_EQ(asked[1].text, Utf8ToWide(NamesMessage(kNotCopiedSentence, {"b.txt", "c.txt"})));
            EXPECT_EQ(asked[1].ownerClass, L"TomeloApplication");
        }
    }
}

TEST_F(TomeloExe, ASelectionInFolderModeLeavesOutItsEarlierDateFoldersAndNamesThem)
{
    // Explorer's Ctrl+A, then Send To: the earlier date folders come along.
    // A year's shape is four digits whatever today is.
    Settings("DateFormat=\"'v'yyyy\"\r\n");
    const std::wstring work = temp.Wide() + L"work\\";
    CreateDirectoryW(work.c_str(), nullptr);
    CreateDirectoryW((work + L"v1999").c_str(), nullptr);
    WriteBytes(work + L"v1999\\a.txt", "earlier");
    WriteBytes(work + L"a.txt", "a");
    ChildRun run;
    const std::set<std::wstring> made =
        Added(work, [&] { run = Run(Quote(work + L"v1999") + L" " + Quote(work + L"a.txt"), 1); });
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Entries(work + *made.begin()), std::set<std::wstring>{L"a.txt"});
    ASSERT_EQ(run.dialogs.size(), 1u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].text, Utf8ToWide(NamesMessage(kEarlierCopiesSentence, {"v1999"})));
}

TEST_F(TomeloExe, ADatedNameThatIsAFolderForAFileOrAFileForAFolderIsNamedAndNothingMade)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    const std::wstring data = MakeFile(L"data.txt");
    CreateDirectoryW((temp.Wide() + L"data-x.txt").c_str(), nullptr);
    CreateDirectoryW((temp.Wide() + L"proj").c_str(), nullptr);
    WriteBytes(temp.Wide() + L"proj\\a.txt", "a");
    WriteBytes(temp.Wide() + L"proj-x", "a file");
    const ChildRun run = Run(Quote(data) + L" " + Quote(temp.Wide() + L"proj"), 2);
    ASSERT_EQ(run.dialogs.size(), 2u);
    ExpectTheHiddenOwner(run.dialogs);
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kFolderNameTakenSentence, temp.Wide() + L"data-x.txt"));
    EXPECT_EQ(run.dialogs[1].text, PathMessageW(kFileNameTakenSentence, temp.Wide() + L"proj-x"));
    EXPECT_FALSE(Exists(temp.Wide() + L"data-x.txt\\data.txt"));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"proj-x"), "a file");
}

TEST_F(TomeloExe, NamesThatTheOrdinaryPathCannotReachAreRefusedNamingThem)
{
    Settings("HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-x'\"\r\n");
    MakeFile(L"trail");
    // "trail." is made through \\?\, which keeps the dot.
    WriteBytes(L"\\\\?\\" + temp.Wide() + L"trail.", "with the dot");
    const ChildRun run = Run(L"trail. \" \"", 2);
    ASSERT_EQ(run.dialogs.size(), 2u);
    EXPECT_EQ(run.dialogs[0].text, PathMessageW(kTrailingDotSentence, temp.Wide() + L"trail."));
    EXPECT_EQ(run.dialogs[1].text, PathMessageW(kTrailingDotSentence, temp.Wide() + L" "));
    EXPECT_FALSE(Exists(temp.Wide() + L"trail-x")) << "another item was dated";

    // A wildcard leaves it out; the item behind \\?\ is dated by its
    // ordinary path, and refused where that would name another.
    Run(L"trai*");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"trail-x"), "trail");
    const std::wstring report = MakeFile(L"report.doc");
    const ChildRun verbatim = Run(Quote(L"\\\\?\\" + report) + L" " + Quote(L"\\\\?\\" + temp.Wide() + L"trail."), 1);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"report-x.doc"), "report.doc");
    ASSERT_EQ(verbatim.dialogs.size(), 1u);
    EXPECT_EQ(verbatim.dialogs[0].text, PathMessageW(kTrailingDotSentence, L"\\\\?\\" + temp.Wide() + L"trail."));
    DeleteFileW((L"\\\\?\\" + temp.Wide() + L"trail.").c_str());
}

// The test support's bound: a program left waiting on a question that
// nobody answers is ended and fails the test, naming the question.
TEST_F(TomeloExe, AProgramWaitingOnAQuestionNobodyAnswersIsEndedAtTheBoundAndNamesIt)
{
    static std::wstring line;
    static std::wstring folder;
    static ChildRun run;
    line = L"\"" + app + L"tomelo.exe\" " + Quote(temp.Wide() + std::wstring(300, L'x'));
    folder = temp.Wide();
    const DWORD start = GetTickCount();
    EXPECT_NONFATAL_FAILURE(run = RunChild(line, folder, DialogAnswerer::kLeaveOpen, {}, 3000),
                            "did not end within 3000 ms and was ended; its open windows:\n  caption \"トメロ\", text");
    EXPECT_FALSE(run.finished);
    EXPECT_LT(GetTickCount() - start, 30000u);
}

TEST_F(TomeloExe, AVeryLongPathIsShortenedInTheMiddleAndTheBoxFitsTheScreen)
{
    // Each pass sets the dpi through the registry, as in the test above.
    SKIP_ON_WINDOWS("sets HKCU\\Control Panel\\Desktop\\LogPixels to choose the dpi, which works so only in a Wine prefix");
    Settings("DateFormat=\"'dated'\"\r\n");
    const std::wstring item = temp.Wide() + std::wstring(30000, L'x');
    for (DWORD dpi : {96u, 144u}) {
        const SystemDpi system(dpi);
        const ChildRun run = Run(Quote(item), 1);
        ASSERT_EQ(run.dialogs.size(), 1u);
        EXPECT_NE(run.dialogs[0].text.find(L"\n…\n"), std::wstring::npos);
        EXPECT_GT(run.dialogs[0].height, 0);
        EXPECT_LT(run.dialogs[0].height, GetSystemMetrics(SM_CYSCREEN)) << dpi << " dpi";
    }
}

} // namespace
