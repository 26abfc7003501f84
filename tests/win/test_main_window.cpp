#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Version.h"
#include "BusyIndicator.h"
#include "DialogAnswerer.h"
#include "Dpi.h"
#include "Glyphs.h"
#include "MainLayout.h"
#include "PerMonitorAware.h"
#include "WinTestBed.h"
#include "WholeForm.h"
#include "WindowDriver.h"
#include "uGlobal.h"
#include "uMain.h"

namespace {

const std::wstring kRefusal = L"\\/:*?\"<>| はファイル/フォルダ名に使用できません。";

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        system.exeName = temp.Utf8() + "tomelo.exe";
        ini = temp.Wide() + L"tomelo.ini";
    }
    void TearDown() override
    {
        window.reset();
        PumpMessages();
        ResetSettings();
    }

    void Open() { window = OpenMainWindow(real.app, system); }
    void Type(const std::wstring& text) { TypeAtEnd(window->DateFormat.Handle(), text); }
    void ClearFormatBox()
    {
        HWND edit = ComboEdit(window->DateFormat.Handle());
        SendMessageW(edit, EM_SETSEL, 0, -1);
        TypeText(edit, L"\b");
    }
    std::wstring Sample() const { return window->DateSample.Text(); }

    RealSystem real;
    RecordingCopier shell{real.copier};
    FormatSettings formatSettings = real.formatSettings;
    System system{{real.clock, formatSettings}, real.files, shell, real.reporter, real.profiles, ""};
    TempFolder temp;
    std::wstring ini;
    std::unique_ptr<TTomelo> window;
};

TEST_F(MainWindow, TheSampleFollowsTheClockOnItsTimerAndOnActivation)
{
    Open();
    ASSERT_EQ(Sample(), L"2004-02-14");
    // Past midnight with the window left open: the timer brings the date a
    // drop would give, within a bound.
    real.clock.now.day = 15;
    const DWORD until = GetTickCount() + 5000;
    while (Sample() != L"2004-02-15" && GetTickCount() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        PumpMessages();
    }
    EXPECT_EQ(Sample(), L"2004-02-15");
    real.clock.now.day = 16;
    SendMessageW(window->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Sample(), L"2004-02-16");
}

TEST_F(MainWindow, FirstStartWithoutASettingsFile)
{
    DialogAnswerer answerer;
    Open();
    EXPECT_TRUE(answerer.Dialogs().empty());
    // The top-left corner of the primary monitor's work area: (0, 0) unless
    // the taskbar stands at the top or the left.
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(window->Left(), work.left);
    EXPECT_EQ(window->Top(), work.top);
    EXPECT_TRUE(window->OnTop());
    EXPECT_TRUE(window->chkStayOnTop.Checked());
    EXPECT_TRUE(window->rbFolder.Checked());
    EXPECT_FALSE(window->rbFile.Checked());
    EXPECT_FALSE(window->cmbDateAddPosition.Enabled());
    EXPECT_EQ(window->cmbDateAddPosition.Color(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(window->cmbDateAddPosition.Text(), L"ファイルの先頭");
    EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    EXPECT_EQ(Sample(), L"2004-02-14");
    EXPECT_FALSE(Exists(ini));
}

// At the machine's dpi, as tomelo.exe is made there: on Windows at 150 %
// this is the window that a user of that scaling gets.
TEST_F(MainWindow, WindowCaptionFrameAndControls)
{
    const PerMonitorAware aware;
    Open();
    wchar_t caption[64] = {};
    GetWindowTextW(window->Handle(), caption, 64);
    EXPECT_STREQ(caption, L"トメロ… Ver" TOMELO_VERSION);
    const LONG_PTR style = GetWindowLongPtrW(window->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    RECT client;
    GetClientRect(window->Handle(), &client);
    const UINT dpi = DpiOf(window->Handle());
    EXPECT_EQ(client.right, MulDiv(464, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(280, dpi, 96));
    EXPECT_TRUE(WholeAt(window->Handle(), kMainLayout, dpi));
    EXPECT_EQ(window->rbFolder.Text(), L"日付でフォルダを作成する(&L)");
    EXPECT_EQ(window->btnCancel.Text(), L"キャンセル");
    EXPECT_EQ(window->DateFormat.Count(), 6);
    EXPECT_EQ(window->DateFormat.Item(4), L"yyyy-mm-dd-");
    EXPECT_EQ(window->cmbDateAddPosition.Item(1), L"ファイルの最後");
    EXPECT_EQ(window->Label8.Text(), L"日付の基準(&B)");
    EXPECT_EQ(window->cmbDateSource.Count(), 2);
    EXPECT_EQ(window->cmbDateSource.Text(), L"今日");
    EXPECT_EQ(window->cmbDateSource.Item(1), L"更新日時");
    // The tab order runs through the layout's order, the date's source
    // right after the date's place.
    EXPECT_EQ(GetNextDlgTabItem(window->Handle(), window->rbFolder.Handle(), FALSE), window->DateFormat.Handle());
    EXPECT_EQ(GetNextDlgTabItem(window->Handle(), window->cmbDateAddPosition.Handle(), FALSE),
              window->cmbDateSource.Handle());
}

TEST_F(MainWindow, UsageHintHasThreeLinesAndStaysUpSevenAndAHalfSeconds)
{
    Open();
    const ToolTip& hint = window->UsageHint();
    EXPECT_EQ(hint.Text(), L"世代管理を行ないたいファイルを、\r\n"
                           L"この画面、又はショートカット上にドラッグ&ドロップして下さい。\r\n"
                           L"日付を付加した「ファイル/フォルダ」が作成されます。");
    EXPECT_EQ(SendMessageW(hint.Handle(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 7500);
    EXPECT_TRUE(GetWindowLongPtrW(hint.Handle(), GWL_STYLE) & TTS_NOPREFIX);
    EXPECT_EQ(real.app.HintHidePause(), 7500);
}

TEST_F(MainWindow, SampleFollowsModeAndPosition)
{
    Open();
    Click(window->rbFile);
    EXPECT_TRUE(window->cmbDateAddPosition.Enabled());
    EXPECT_EQ(window->cmbDateAddPosition.Color(), RGB(255, 255, 255));
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(Sample(), L"2004-02-14○○報告書");

    PickNextEntry(window->cmbDateAddPosition.Handle());
    EXPECT_EQ(window->cmbDateAddPosition.ItemIndex(), 1);
    EXPECT_EQ(DateAddPosition, 1);
    EXPECT_EQ(Sample(), L"○○報告書2004-02-14");

    Click(window->rbFolder);
    EXPECT_TRUE(HistoryType);
    EXPECT_EQ(Sample(), L"2004-02-14");
    EXPECT_FALSE(window->cmbDateAddPosition.Enabled());
    EXPECT_EQ(window->cmbDateAddPosition.Text(), L"ファイルの最後");
}

TEST_F(MainWindow, TheSampleSaysWhenTheDateComesFromEachItem)
{
    Open();
    const struct {
        bool fileMode;
        int source;
        std::wstring sample;
    } cases[] = {
        {false, 1, L"2004-02-14（項目の更新日時）"},
        {true, 1, L"2004-02-14○○報告書（項目の更新日時）"},
        {true, 0, L"2004-02-14○○報告書"},
        {false, 0, L"2004-02-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        Click(c.fileMode ? window->rbFile : window->rbFolder);
        // As the keyboard picks an entry: the list tells the window.
        SetFocus(window->cmbDateSource.Handle());
        SendMessageW(window->cmbDateSource.Handle(), WM_KEYDOWN, c.source == 0 ? VK_UP : VK_DOWN, 1);
        EXPECT_EQ(window->cmbDateSource.ItemIndex(), c.source);
        EXPECT_EQ(DateSource, c.source);
        EXPECT_EQ(Sample(), c.sample);
    }
}

TEST_F(MainWindow, ClickOnTheCheckedRadioButtonRunsNothing)
{
    Open();
    window->DateSample.SetText(L"untouched");
    Click(window->rbFolder);
    EXPECT_EQ(Sample(), L"untouched");
}

TEST_F(MainWindow, PickingAFormatEntryChecksAndTakesIt)
{
    Open();
    SendMessageW(window->DateFormat.Handle(), CB_SETCURSEL, 0, 0);
    PickNextEntry(window->DateFormat.Handle());
    EXPECT_EQ(window->DateFormat.Text(), L"yy-mm-dd");
    EXPECT_EQ(DateFormat, "yy-mm-dd");
    EXPECT_EQ(Sample(), L"04-02-14");
}

TEST_F(MainWindow, AnAsteriskIsRefusedAndTheBoxGoesBack)
{
    Open();
    DialogAnswerer answerer;
    Type(L"*");
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, kRefusal);
    EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    EXPECT_EQ(Sample(), L"2004-02-14");
}

TEST_F(MainWindow, ClearingTheBoxIsAccepted)
{
    Open();
    DialogAnswerer answerer;
    ClearFormatBox();
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(window->DateFormat.Text(), L"");
    EXPECT_EQ(DateFormat, "");
    EXPECT_EQ(Sample(), L"20040214");
}

TEST_F(MainWindow, ADoubleByteCharacterEndingInABackslashByteIsAccepted)
{
    SKIP_UNLESS_CODE_PAGE(932);
    Open();
    DialogAnswerer answerer;
    Type(L"表");
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(Sample(), L"2004-02-14表");
    EXPECT_EQ(DateFormat, "yyyy-mm-dd表");
}

TEST_F(MainWindow, ACharacterTheCodePageCannotHoldIsRefusedBeforeTheForbiddenOnes)
{
    SKIP_UNLESS_CODE_PAGE(932);
    struct Case {
        std::wstring typed, named;
        bool pasted;
    } const cases[] = {
        {L"é", L"é", false},
        {L"–", L"–", false},
        {L"\U0001F600", L"\U0001F600", false},   // typed as two units, judged as one character
        {L"*한", L"한", true},                      // the code page is checked first
        {L"\xDC00", L"\xFFFD", true},              // an unpaired surrogate reads as U+FFFD
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.typed));
        DialogAnswerer answerer;
        if (c.pasted) {
            HWND edit = ComboEdit(window->DateFormat.Handle());
            SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.typed.c_str()));
        } else {
            Type(c.typed);
        }
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
        EXPECT_EQ(answerer.Dialogs()[0].text,
                  c.named + L" はこの Windows の文字コードで表せないため、フォーマットに使用できません。");
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
        EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    }
}

TEST_F(MainWindow, ASlashIsJudgedByTheDateSeparator)
{
    Open();
    {
        DialogAnswerer answerer;
        Type(L"/");
        EXPECT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    }
    formatSettings.dateSeparator = "-";
    {
        DialogAnswerer answerer;
        Type(L"/");
        EXPECT_TRUE(answerer.Dialogs().empty());
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd/");
        EXPECT_EQ(Sample(), L"2004-02-14-");
    }
}

TEST_F(MainWindow, StoredPatternThatFailsIsRefusedOnceInFolderModeAndTwiceInFileNameMode)
{
    // File-name mode checks it when rbFile is checked during creation, and
    // again at the show, creation having put the stored text back between.
    const struct {
        const char* settings;
        size_t messages;
        const wchar_t* sample;
    } cases[] = {
        {"DateFormat=yyyy*\r\n", 1, L"20040214"},
        {"HistoryType=0\r\nDateFormat=yyyy*\r\n", 2, L"20040214○○報告書"},
    };
    for (const auto& c : cases) {
        ResetSettings();
        WriteBytes(ini, std::string("[Section]\r\n") + c.settings);
        DialogAnswerer answerer;
        Open();
        EXPECT_EQ(answerer.Dialogs().size(), c.messages) << c.settings;
        EXPECT_EQ(window->DateFormat.Text(), L"");
        EXPECT_EQ(Sample(), c.sample);
        EXPECT_EQ(DateFormat, "yyyy*");
        window.reset();
    }
}

TEST_F(MainWindow, EveryStoredPositionButZeroShowsTheEndAndOkStoresWhatTheListShows)
{
    // Any value but 0 puts the date at the end; the list shows that, and
    // OK stores the entry shown.
    const struct {
        const char* stored;
        int shown;
        const wchar_t* sample;
    } cases[] = {
        {"0", 0, L"2004-02-14○○報告書"}, {"1", 1, L"○○報告書2004-02-14"}, {"2", 1, L"○○報告書2004-02-14"},
        {"7", 1, L"○○報告書2004-02-14"}, {"-1", 1, L"○○報告書2004-02-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ResetSettings();
        WriteBytes(ini, std::string("[Section]\r\nHistoryType=0\r\nDateAddPosition=") + c.stored + "\r\n");
        Open();
        EXPECT_EQ(window->cmbDateAddPosition.ItemIndex(), c.shown);
        EXPECT_EQ(window->cmbDateAddPosition.Text(), kPositionEntries[c.shown]);
        EXPECT_EQ(Sample(), c.sample);
        Click(window->btnOk);
        PumpMessages();
        ResetSettings();
        ReadSettings(system);
        EXPECT_EQ(DateAddPosition, c.shown);
        window.reset();
    }
}

TEST_F(MainWindow, AFormatWhoseDateTextIsNoNameIsRefusedAndTheBoxGoesBack)
{
    struct Case { const wchar_t* format; std::wstring message; };
    const Case cases[] = {
        {L"'..'", L"日付フォーマットの結果「..」は、ファイル名やフォルダ名に使えません。"},
        {L"'.'", L"日付フォーマットの結果「.」は、ファイル名やフォルダ名に使えません。"},
        {L"''", L"日付フォーマットの結果「」は、ファイル名やフォルダ名に使えません。"},
        {L"'NUL'", L"日付フォーマットの結果「NUL」は、ファイル名やフォルダ名に使えません。"},
        {L"yyyy' '", L"日付フォーマットの結果「2004 」は、ファイル名やフォルダ名に使えません。"},
        {L"hh:mm", kRefusal},
    };
    for (const bool folderMode : {true, false}) {
        HistoryType = folderMode;
        Open();
        for (const Case& c : cases) {
            SCOPED_TRACE(WideToUtf8(c.format));
            DialogAnswerer answerer;
            HWND edit = ComboEdit(window->DateFormat.Handle());
            SetFocus(edit);
            SendMessageW(edit, EM_SETSEL, 0, -1);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.format));
            // Judged whole once the user is done with it: "yyyy." or "'NU"
            // may be on the way to a usable format.
            if (c.message != kRefusal) {
                EXPECT_TRUE(answerer.Dialogs().empty());
                SetFocus(window->rbFolder.Handle());
                PumpMessages();
            }
            ASSERT_EQ(answerer.Dialogs().size(), 1u);
            EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
            EXPECT_EQ(answerer.Dialogs()[0].text, c.message);
            EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
            EXPECT_EQ(DateFormat, "yyyy-mm-dd");
        }
        window.reset();
    }
}

TEST_F(MainWindow, OkAndADropJudgeTheFormatWholeAndNeitherUsesOneThatMakesNoName)
{
    WriteBytes(temp.Wide() + L"report.doc", "report");
    Open();
    SetFocus(ComboEdit(window->DateFormat.Handle()));
    const auto typeWhole = [&](const wchar_t* format) {
        HWND edit = ComboEdit(window->DateFormat.Handle());
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(format));
    };
    {
        DialogAnswerer answerer;
        typeWhole(L"'..'");
        SendMessageW(window->Handle(), WM_DROPFILES,
                     reinterpret_cast<WPARAM>(MakeDrop({temp.Wide() + L"report.doc"})), 0);
        PumpMessages();
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_TRUE(shell.requests.empty()) << "the drop was dated with a format that makes no name";
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    }
    {
        DialogAnswerer answerer;
        typeWhole(L"'NUL'");
        Click(window->btnOk);
        PumpMessages();
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_FALSE(Exists(ini)) << "OK stored a format that makes no name";
        EXPECT_TRUE(IsWindow(window->Handle()));
    }
}

// Typed key by key, "'NUL'" passes through "'NU", which makes a name: the
// format refused whole goes back to the one last accepted whole, never to a
// keystroke on the way.
TEST_F(MainWindow, AFormatRefusedWholeGoesBackToTheLastOneAcceptedWhole)
{
    const std::wstring item = temp.Wide() + L"report.doc";
    WriteBytes(item, "report");
    const auto drop = [&] {
        SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({item})), 0);
    };
    struct Road { const char* name; std::function<void()> judge; };
    const Road roads[] = {
        {"leaving the box", [&] { SetFocus(window->rbFolder.Handle()); PumpMessages(); }},
        {"OK", [&] { Click(window->btnOk); PumpMessages(); }},
        {"a drop", drop},
    };
    for (const Road& road : roads) {
        for (const wchar_t* typed : {L"'NUL'", L"'..'", L"yyyy' '"}) {
            SCOPED_TRACE(std::string(road.name) + " " + WideToUtf8(typed));
            Open();
            SetFocus(ComboEdit(window->DateFormat.Handle()));
            DialogAnswerer answerer;
            ClearFormatBox();
            TypeText(ComboEdit(window->DateFormat.Handle()), typed);
            road.judge();
            ASSERT_EQ(answerer.Dialogs().size(), 1u);
            EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
            EXPECT_EQ(Sample(), L"2004-02-14");
            EXPECT_EQ(DateFormat, "yyyy-mm-dd");
            EXPECT_TRUE(shell.requests.empty());
            EXPECT_FALSE(Exists(ini));
            // Dropped again, the item is dated with the format in the box.
            drop();
            EXPECT_EQ(answerer.Dialogs().size(), 1u);
            EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\report.doc"), "report");
            DeleteFileW((temp.Wide() + L"2004-02-14\\report.doc").c_str());
            RemoveDirectoryW((temp.Wide() + L"2004-02-14").c_str());
            shell.requests.clear();
            window.reset();
        }
    }
}

// Under Wine, an emoji typed on the X keyboard comes as two WM_CHAR, one
// unit each, wherever the caret stands: the first unit alone is no
// character, and the one refusal names the character whole.
TEST_F(MainWindow, ACharacterTypedAsTwoUnitsIsRefusedOnceWhereverTheCaretStands)
{
    SKIP_UNLESS_CODE_PAGE(932);
    Open();
    HWND edit = ComboEdit(window->DateFormat.Handle());
    const std::pair<int, int> selections[] = {{0, 0}, {4, 4}, {10, 10}, {0, -1}, {2, 5}};
    for (const auto& [from, to] : selections) {
        SCOPED_TRACE(std::to_string(from) + "," + std::to_string(to));
        DialogAnswerer answerer;
        SendMessageW(edit, EM_SETSEL, from, to);
        TypeText(edit, L"\U0001F600");
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].text,
                  L"\U0001F600 はこの Windows の文字コードで表せないため、フォーマットに使用できません。");
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
        EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    }
    // A first unit whose second never comes is refused when the user leaves
    // the box, and nothing of it is stored.
    DialogAnswerer answerer;
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    TypeText(edit, L"\xD83D");
    EXPECT_TRUE(answerer.Dialogs().empty());
    Click(window->btnOk);
    PumpMessages();
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, L"\xFFFD はこの Windows の文字コードで表せないため、フォーマットに使用できません。");
    EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    EXPECT_FALSE(Exists(ini));
}

// The settings file reads back 2,047 bytes of the code page: the box takes
// no more, and a date text longer than one name may be is refused whole.
TEST_F(MainWindow, TheBoxTakesNoMoreThanTheSettingsFileKeepsNorADateTextLongerThanAName)
{
    SKIP_UNLESS_CODE_PAGE(932);
    const std::wstring tooLongToStore =
        L"日付フォーマットが長すぎるため、使用できません。設定ファイルに保存できるのは、この Windows の文字コードで 2047 バイトまでです。";
    const std::wstring tooLongAName = L"日付フォーマットの結果が 255 文字を超えるため、ファイル名やフォルダ名に使えません。";
    struct Case { std::wstring format; std::wstring refusal; bool atOnce; };
    const Case cases[] = {
        {L"'" + std::wstring(2045, L'a') + L"'", tooLongAName, false},           // 2,047 bytes: kept
        {L"'" + std::wstring(2046, L'a') + L"'", tooLongToStore, true},          // 2,048 bytes
        {L"'" + std::wstring(1023, L'表') + L"'", tooLongToStore, true},         // 1,025 characters, 2,048 bytes
        {std::wstring(5000, L'd'), tooLongToStore, true},
        {L"'" + std::wstring(256, L'a') + L"'", tooLongAName, false},
        {L"'" + std::wstring(256, L'表') + L"'", tooLongAName, false},
        {L"yyyy'" + std::wstring(252, L'a') + L"'", tooLongAName, false},       // the year makes it long
        {L"'" + std::wstring(255, L'a') + L"'", L"", false},
        {L"'" + std::wstring(255, L'表') + L"'", L"", false},                    // units, not bytes
    };
    Open();
    HWND edit = ComboEdit(window->DateFormat.Handle());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format.size()) + " units: " + WideToUtf8(c.format.substr(0, 8)));
        DialogAnswerer answerer;
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.format.c_str()));
        // Refused as it comes in, or as a whole by OK.
        if (!c.atOnce) {
            EXPECT_TRUE(answerer.Dialogs().empty());
            Click(window->btnOk);
            PumpMessages();
        }
        if (c.refusal.empty()) {
            EXPECT_TRUE(answerer.Dialogs().empty());
            EXPECT_FALSE(IsWindow(window->Handle()));
            ResetSettings();
            ReadSettings(system);
            EXPECT_EQ(Utf8ToWide(DateFormat), c.format) << "the stored format was cut";
            DeleteFileW(ini.c_str());
            ResetSettings();
            window.reset();
            Open();
            edit = ComboEdit(window->DateFormat.Handle());
            continue;
        }
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
        EXPECT_EQ(answerer.Dialogs()[0].text, c.refusal);
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
        EXPECT_EQ(DateFormat, "yyyy-mm-dd");
        EXPECT_TRUE(IsWindow(window->Handle()));
        EXPECT_FALSE(Exists(ini));
    }
}

TEST_F(MainWindow, AStoredFormatWhoseDateTextIsNoNameIsRefusedAtOpening)
{
    WriteBytes(ini, "[Section]\r\nDateFormat=\"'..'\"\r\n");
    DialogAnswerer answerer;
    Open();
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, L"日付フォーマットの結果「..」は、ファイル名やフォルダ名に使えません。");
    EXPECT_EQ(window->DateFormat.Text(), L"");
    EXPECT_EQ(Sample(), L"20040214");
}

TEST_F(MainWindow, AStoredPatternOfAUtf8FileThatTheCodePageCannotHoldIsRefusedAsATypedOneIs)
{
    SKIP_UNLESS_CODE_PAGE(932);
    // Saved by Notepad as UTF-8: 한 is outside the Japanese code page. As a
    // stored pattern that fails the check, it is refused at opening, and the
    // box goes back to the last format accepted (none yet).
    WriteBytes(ini, "\xEF\xBB\xBF[Section]\r\nStayOnTop=0\r\nDateFormat=yyyy'한'\r\n");
    DialogAnswerer answerer;
    Open();
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, L"한 はこの Windows の文字コードで表せないため、フォーマットに使用できません。");
    EXPECT_EQ(window->DateFormat.Text(), L"");
    EXPECT_EQ(Sample(), L"20040214");
    // OK writes what the window holds, the whole file in the code page.
    Click(window->btnOk);
    PumpMessages();
    EXPECT_EQ(answerer.Dialogs().size(), 1u);
    const std::string written = ReadBytes(ini);
    EXPECT_EQ(written.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_NE(written.find("\r\nDateFormat=\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\nStayOnTop=0\r\n"), std::string::npos) << written;
}

TEST_F(MainWindow, OkOnAUtf8FileThatTheCodePageCannotHoldNamesItAndTheWindowStays)
{
    SKIP_UNLESS_CODE_PAGE(932);
    const std::string saved = "; 한국어\r\n[Section]\r\nDateFormat=yy\r\n";
    WriteBytes(ini, saved);
    Open();
    DialogAnswerer answerer;
    Click(window->btnOk);
    PumpMessages();
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kUnheldSettingsSentence, ini));
    EXPECT_EQ(answerer.Dialogs()[0].owner, window->Handle());
    EXPECT_TRUE(IsWindow(window->Handle()));
    EXPECT_EQ(ReadBytes(ini), saved);
}

TEST_F(MainWindow, ADropWithAStoredPositionOutsideTheListDatesAtTheEnd)
{
    WriteBytes(ini, "[Section]\r\nHistoryType=0\r\nDateAddPosition=5\r\n");
    Open();
    EXPECT_EQ(DateAddPosition, 5);
    const std::wstring item = temp.Wide() + L"report.doc";
    WriteBytes(item, "r");
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({item})), 0);
    EXPECT_EQ(DateAddPosition, 1);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"report2004-02-14.doc"), "r");
}

TEST_F(MainWindow, StoredPlaceIsBroughtBackOntoTheDesktop)
{
    // Into the work area of the one monitor: on Windows the taskbar takes
    // part of it (Wine's virtual display has none).
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    WriteBytes(ini, "[Section]\r\nNormalPosTop=100000\r\nNormalPosLeft=-20\r\n");
    Open();
    EXPECT_EQ(window->Left(), work.left);
    EXPECT_EQ(window->Top(), work.bottom - window->Height());
    window.reset();
    WriteBytes(ini, "[Section]\r\nNormalPosTop=-1\r\nNormalPosLeft=100000\r\n");
    Open();
    EXPECT_EQ(window->Left(), work.right - window->Width());
    EXPECT_EQ(window->Top(), work.top);
}

TEST_F(MainWindow, StoredPlaceOnAMonitorLeftOfThePrimaryStaysThere)
{
    // Wine's virtual display has one monitor; these are the ones a user has.
    const std::vector<ScreenRect> monitors{{0, 0, 1920, 1080}, {-1920, 0, 0, 1080}};
    WriteBytes(ini, "[Section]\r\nNormalPosTop=100\r\nNormalPosLeft=-1500\r\n");
    window = OpenMainWindow(real.app, system, [&] { return monitors; });
    EXPECT_EQ(window->Left(), -1500);
    EXPECT_EQ(window->Top(), 100);
    EXPECT_EQ(NormalPosLeft, -1500);
    window.reset();
    // The left monitor is gone: onto the nearest one.
    window = OpenMainWindow(real.app, system, [&] { return std::vector<ScreenRect>{monitors[0]}; });
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 100);
}

TEST_F(MainWindow, StayOnTopToggledKeepsThePlaceAndTheDrops)
{
    WriteBytes(ini, "[Section]\r\nNormalPosTop=40\r\nNormalPosLeft=50\r\n");
    Open();
    // The shell offers drops only to a window with this style, which the
    // program's own registration sets.
    const auto acceptsDrops = [&] {
        return (GetWindowLongPtrW(window->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
    };
    EXPECT_TRUE(acceptsDrops());
    const int left = window->Left();
    const int top = window->Top();
    Click(window->chkStayOnTop);
    EXPECT_FALSE(window->OnTop());
    EXPECT_TRUE(acceptsDrops());
    EXPECT_EQ(window->Left(), left);
    EXPECT_EQ(window->Top(), top);
    EXPECT_EQ(NormalPosLeft, left);
    EXPECT_EQ(NormalPosTop, top);
    Click(window->chkStayOnTop);
    EXPECT_TRUE(window->OnTop());
    EXPECT_TRUE(acceptsDrops());
    EXPECT_EQ(window->Left(), left);

    const std::wstring item = temp.Wide() + L"a.txt";
    WriteBytes(item, "a");
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({item})), 0);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\a.txt"), "a");
}

TEST_F(MainWindow, ARestoreFromTheTaskbarLeavesTheWindowWhereTheUserMovedIt)
{
    WriteBytes(ini, "[Section]\r\nNormalPosTop=40\r\nNormalPosLeft=50\r\n");
    Open();
    window->SetPosition(300, 200);
    // The taskbar button is the window's own: a click minimises it and the
    // next one restores it.
    ShowWindow(window->Handle(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window->Handle()));
    ShowWindow(window->Handle(), SW_RESTORE);
    ASSERT_TRUE(IsWindowVisible(window->Handle()));
    EXPECT_EQ(window->Left(), 300);
    EXPECT_EQ(window->Top(), 200);
}

// The real shell, with something done while the first message is up.
class InterruptedReporter final : public ForwardingReporter {
public:
    using ForwardingReporter::ForwardingReporter;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override
    {
        if (whileTheMessageIsUp) {
            const auto meanwhile = std::move(whileTheMessageIsUp);
            whileTheMessageIsUp = nullptr;
            meanwhile();
        }
        ForwardingReporter::ShowMessage(text, caption, flags);
    }
    std::function<void()> whileTheMessageIsUp;
};

TEST_F(MainWindow, TheDialogsOfADropAreOwnedByTheWindowAboveItWhichNeverLeavesItsLayer)
{
    InterruptedReporter interrupted{real.reporter};
    const System sys{{real.clock, formatSettings}, real.files, shell, interrupted, real.profiles, system.exeName};
    window = OpenMainWindow(real.app, sys);
    ASSERT_TRUE(window->OnTop());
    // Leaving the topmost layer for the dialogs would lift the window above
    // every other window when it comes back.
    bool topmostMeanwhile = false;
    interrupted.whileTheMessageIsUp = [&] {
        topmostMeanwhile = (GetWindowLongPtrW(window->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    Click(window->rbFile);
    // Already dated today: the copy engine's message. The second, dated in
    // folder mode twice, brings the shell's own question whether to replace.
    const std::wstring dated = temp.Wide() + L"2004-02-14report.doc";
    WriteBytes(dated, "d");
    DialogAnswerer answerer(IDNO);
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({dated})), 0);
    Click(window->rbFolder);
    const std::wstring item = temp.Wide() + L"a.txt";
    WriteBytes(item, "a");
    CreateDirectoryW((temp.Wide() + L"2004-02-14").c_str(), nullptr);
    WriteBytes(temp.Wide() + L"2004-02-14\\a.txt", "old");
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({item})), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 2u);
    for (const auto& dialog : answerer.Dialogs()) {
        SCOPED_TRACE(dialog.caption);
        // Owned by the window: on its monitor, over it.
        EXPECT_EQ(dialog.owner, window->Handle());
        EXPECT_TRUE(std::find(dialog.below.begin(), dialog.below.end(), window->Handle()) != dialog.below.end())
            << "the main window was above the dialog";
    }
    EXPECT_TRUE(topmostMeanwhile);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\a.txt"), "old");
    EXPECT_TRUE(window->OnTop());
}

TEST_F(MainWindow, ThreeDroppedFilesAreCopiedInOrderWithTheControlsState)
{
    Open();
    Click(window->rbFile);
    PickNextEntry(window->cmbDateAddPosition.Handle());
    std::vector<std::wstring> items;
    for (const wchar_t* name : {L"c.txt", L"a.txt", L"b.txt"}) {
        items.push_back(temp.Wide() + name);
        WriteBytes(items.back(), WideToUtf8(name));
    }
    DialogAnswerer answerer;
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(items)), 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(shell.Sources(), (std::vector<std::string>{WideToUtf8(items[0]), WideToUtf8(items[1]),
                                                         WideToUtf8(items[2])}));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"c2004-02-14.txt"), "c.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"a2004-02-14.txt"), "a.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"b2004-02-14.txt"), "b.txt");
    EXPECT_FALSE(Exists(ini));
}

TEST_F(MainWindow, ADropFollowsTheDateSourceChosenEvenUnsaved)
{
    Open();
    Click(window->rbFile);
    PickNextEntry(window->cmbDateAddPosition.Handle());
    const std::wstring item = temp.Wide() + L"report.doc";
    WriteBytes(item, "r");
    ASSERT_TRUE(SetLocalWriteTime(item, SYSTEMTIME{2019, 3, 6, 2, 12, 0, 0, 0}));
    PickNextEntry(window->cmbDateSource.Handle());
    ASSERT_EQ(window->cmbDateSource.Text(), L"更新日時");
    DialogAnswerer answerer;
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({item})), 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"report2019-03-02.doc"), "r");
    EXPECT_FALSE(Exists(temp.Wide() + L"report2004-02-14.doc")) << "dated by the clock";
    EXPECT_FALSE(Exists(ini));
}

TEST_F(MainWindow, DroppedNamesOutsideTheCodePageAreDatedAndALookAlikeIsLeftAlone)
{
    Open();
    Click(window->rbFile);
    std::vector<std::wstring> items;
    for (const wchar_t* name : {L"한국어2001-01-01.txt", L"café.txt", L"\U0001F600.txt", L"Report – final.txt"}) {
        items.push_back(temp.Wide() + name);
        WriteBytes(items.back(), WideToUtf8(name));
    }
    WriteBytes(temp.Wide() + L"cafe.txt", "look-alike");
    DialogAnswerer answerer;
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(items)), 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14한국어2001-01-01.txt"), "한국어2001-01-01.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14café.txt"), "café.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\U0001F600.txt"), "\U0001F600.txt");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14Report – final.txt"), "Report – final.txt");
    EXPECT_FALSE(Exists(temp.Wide() + L"2004-02-14cafe.txt"));
}

TEST_F(MainWindow, ADroppedPathTooLongIsNamedWholeAndTheOthersAreDated)
{
    Open();
    const std::wstring a = temp.Wide() + L"a.txt";
    const std::wstring c = temp.Wide() + L"c.txt";
    WriteBytes(a, "a");
    WriteBytes(c, "c");
    // Longer than 255 characters: a drop is read at its full length.
    const std::wstring folder = temp.Wide() + std::wstring(200, L'f');
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring item = folder + L"\\" + std::wstring(80, L'n') + L".txt";
    WriteBytes(item, "long");
    DialogAnswerer answerer;
    SendMessageW(window->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({a, item, c})), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kTooLongSentence, item));
    EXPECT_EQ(shell.Sources(), (std::vector<std::string>{WideToUtf8(a), WideToUtf8(c)}));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\a.txt"), "a");
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\c.txt"), "c");
    EXPECT_FALSE(Exists(folder + L"\\2004-02-14"));
    EXPECT_TRUE(IsWindow(window->Handle()));
}

// Passes every call on; when the program shows its first message, runs
// what a user might do while that message is up.

TEST_F(MainWindow, ADropTakesNoInputUntilItsItemsAreDoneAndGivesTheFocusBack)
{
    InterruptedReporter interrupted{real.reporter};
    const System sys{{real.clock, formatSettings}, real.files, shell, interrupted, real.profiles, system.exeName};
    window = OpenMainWindow(real.app, sys);
    SetFocus(window->chkStayOnTop.Handle());
    const std::wstring a = temp.Wide() + L"a.txt";
    const std::wstring b = temp.Wide() + L"b.txt";
    WriteBytes(a, "a");
    WriteBytes(b, "b");
    HWND main = window->Handle();
    bool enabledMeanwhile = true;
    // A second drop and a close request arrive while the root's refusal is
    // up; the message box's own loop hands them to the window.
    interrupted.whileTheMessageIsUp = [&] {
        enabledMeanwhile = IsWindowEnabled(main) != FALSE;
        PostMessageW(main, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({b})), 0);
        PostMessageW(main, WM_CLOSE, 0, 0);
    };
    DialogAnswerer answerer;
    SendMessageW(main, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({L"C:\\", a})), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kRootSentence, L"C:\\"));
    EXPECT_FALSE(enabledMeanwhile);
    // The second drop after the first, never inside it.
    EXPECT_EQ(shell.Sources(), (std::vector<std::string>{WideToUtf8(a), WideToUtf8(b)}));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), window->chkStayOnTop.Handle());
    // The close that waited comes now.
    ASSERT_TRUE(IsWindow(main));
    PumpMessages();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(Exists(ini));
}

TEST_F(MainWindow, CancelLeavesTheSettingsFileAsItWas)
{
    const std::string before = "[Section]\r\nHistoryType=1\r\n";
    WriteBytes(ini, before);
    Open();
    Click(window->rbFile);
    Click(window->btnCancel);
    PumpMessages();
    EXPECT_EQ(window->Handle(), nullptr);
    EXPECT_EQ(ReadBytes(ini), before);
}

TEST_F(MainWindow, OkWritesEverySettingTheDateSourceAmongThem)
{
    WriteBytes(ini, "[Section]\r\nAskOverWrite=0\r\nNormalPosTop=30\r\nNormalPosLeft=60\r\n");
    Open();
    Click(window->rbFile);
    Click(window->chkStayOnTop);
    PickNextEntry(window->cmbDateSource.Handle());
    const int left = window->Left();
    const int top = window->Top();
    Click(window->btnOk);
    PumpMessages();
    EXPECT_EQ(window->Handle(), nullptr);
    ResetSettings();
    ReadSettings(system);
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(DateAddPosition, 0);
    EXPECT_EQ(DateSource, 1);
    EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    EXPECT_FALSE(AskOverWrite);
    EXPECT_EQ(NormalPosTop, top);
    EXPECT_EQ(NormalPosLeft, left);
    EXPECT_FALSE(StayOnTop);
}

TEST_F(MainWindow, EnterPressesOkAndEscapeDoesNotCancel)
{
    Open();
    HWND edit = ComboEdit(window->DateFormat.Handle());
    SetFocus(edit);
    PostKey(edit, WM_KEYDOWN, VK_ESCAPE);
    ProcessQueuedMessages(real.app);
    ASSERT_NE(window->Handle(), nullptr);
    PostKey(edit, WM_KEYDOWN, VK_RETURN);
    ProcessQueuedMessages(real.app);
    EXPECT_EQ(window->Handle(), nullptr);
    EXPECT_TRUE(Exists(ini));
}

TEST_F(MainWindow, AltShortcutsPressTheirControls)
{
    Open();
    PostKey(window->rbFolder.Handle(), WM_SYSCHAR, L'i');
    ProcessQueuedMessages(real.app);
    EXPECT_TRUE(window->rbFile.Checked());
    EXPECT_FALSE(HistoryType);
    PostKey(GetFocus(), WM_SYSCHAR, L's');
    ProcessQueuedMessages(real.app);
    EXPECT_FALSE(window->chkStayOnTop.Checked());
    // A label's letter takes the focus to the list it names.
    PostKey(GetFocus(), WM_SYSCHAR, L'b');
    ProcessQueuedMessages(real.app);
    EXPECT_EQ(GetFocus(), window->cmbDateSource.Handle());
}

TEST_F(MainWindow, ArrowKeysMoveBetweenTheRadioButtonsAndSelect)
{
    // Through the program's own message step, as the keyboard hands them.
    Open();
    const struct {
        TRadioButton& from;
        WPARAM key;
        TRadioButton& to;
        bool folderMode;
        const wchar_t* sample;
    } cases[] = {
        {window->rbFolder, VK_DOWN, window->rbFile, false, L"2004-02-14○○報告書"},
        {window->rbFolder, VK_UP, window->rbFile, false, L"2004-02-14○○報告書"},
        {window->rbFolder, VK_RIGHT, window->rbFile, false, L"2004-02-14○○報告書"},
        {window->rbFile, VK_DOWN, window->rbFolder, true, L"2004-02-14"},
        {window->rbFile, VK_UP, window->rbFolder, true, L"2004-02-14"},
        {window->rbFile, VK_LEFT, window->rbFolder, true, L"2004-02-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.from.Text()) + " key " + std::to_string(c.key));
        Click(c.from);
        SetFocus(c.from.Handle());
        PostKey(c.from.Handle(), WM_KEYDOWN, c.key);
        ProcessQueuedMessages(real.app);
        EXPECT_EQ(GetFocus(), c.to.Handle());
        EXPECT_TRUE(c.to.Checked());
        EXPECT_FALSE(c.from.Checked());
        EXPECT_EQ(HistoryType, c.folderMode);
        EXPECT_EQ(Sample(), c.sample);
        // Only the checked one is a tab stop.
        EXPECT_TRUE(GetWindowLongPtrW(c.to.Handle(), GWL_STYLE) & WS_TABSTOP);
        EXPECT_FALSE(GetWindowLongPtrW(c.from.Handle(), GWL_STYLE) & WS_TABSTOP);
    }
}

TEST_F(MainWindow, ArrowKeysLeaveEveryOtherControlWhereItIs)
{
    // Each control after the radio pair is a group of its own.
    Open();
    for (const TControl* c : {static_cast<const TControl*>(&window->chkStayOnTop),
                              static_cast<const TControl*>(&window->btnOption),
                              static_cast<const TControl*>(&window->btnOk),
                              static_cast<const TControl*>(&window->btnCancel)}) {
        for (WPARAM key : {VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT}) {
            SetFocus(c->Handle());
            PostKey(c->Handle(), WM_KEYDOWN, key);
            ProcessQueuedMessages(real.app);
            EXPECT_EQ(GetFocus(), c->Handle()) << WideToUtf8(c->Text()) << " key " << key;
        }
    }
    EXPECT_TRUE(window->rbFolder.Checked());
    EXPECT_TRUE(window->chkStayOnTop.Checked());
    EXPECT_NE(window->Handle(), nullptr);
}

TEST_F(MainWindow, ADoubleClickOnTheCheckBoxTogglesItTwice)
{
    Open();
    int runs = 0;
    const Event handler = window->chkStayOnTop.OnClick;
    window->chkStayOnTop.OnClick = [&] {
        ++runs;
        handler();
    };
    ASSERT_TRUE(window->chkStayOnTop.Checked());
    // The messages of a quick double click, as the system hands them over.
    HWND box = window->chkStayOnTop.Handle();
    const LPARAM inside = MAKELPARAM(2, 2);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    SendMessageW(box, WM_LBUTTONUP, 0, inside);
    EXPECT_FALSE(window->chkStayOnTop.Checked());
    EXPECT_FALSE(window->OnTop());
    SendMessageW(box, WM_LBUTTONDBLCLK, MK_LBUTTON, inside);
    SendMessageW(box, WM_LBUTTONUP, 0, inside);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(window->chkStayOnTop.Checked());
    EXPECT_TRUE(window->OnTop());
}

TEST_F(MainWindow, ADoubleClickNoticeFromARadioButtonSelectsIt)
{
    // A radio button sends it for the second click even without BS_NOTIFY.
    Open();
    SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(kRbFile, BN_DBLCLK),
                 reinterpret_cast<LPARAM>(window->rbFile.Handle()));
    EXPECT_TRUE(window->rbFile.Checked());
    EXPECT_FALSE(window->rbFolder.Checked());
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(Sample(), L"2004-02-14○○報告書");
}

// The push buttons that wear the default frame.
std::vector<HWND> Framed(const TTomelo& w)
{
    std::vector<HWND> framed;
    for (const TButton* b : {&w.btnOption, &w.btnOk, &w.btnCancel})
        if ((GetWindowLongPtrW(b->Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            framed.push_back(b->Handle());
    return framed;
}

bool HasFocus(const TControl& control)
{
    HWND focus = GetFocus();
    return focus && (focus == control.Handle() || GetParent(focus) == control.Handle());
}

TEST_F(MainWindow, TheDefaultFrameFollowsTheFocusAroundTheTabOrder)
{
    Open();
    const struct {
        const TControl& focus;
        const TButton& framed;
    } steps[] = {
        {window->rbFolder, window->btnOk},   {window->DateFormat, window->btnOk},
        {window->cmbDateSource, window->btnOk},
        {window->chkStayOnTop, window->btnOk}, {window->btnOption, window->btnOption},
        {window->btnOk, window->btnOk},       {window->btnCancel, window->btnCancel},
        {window->rbFolder, window->btnOk},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) {
            PostKey(GetFocus(), WM_KEYDOWN, VK_TAB);
            ProcessQueuedMessages(real.app);
        }
        EXPECT_TRUE(HasFocus(steps[i].focus)) << "after " << i << " tabs";
        EXPECT_EQ(Framed(*window), std::vector<HWND>{steps[i].framed.Handle()}) << "after " << i << " tabs";
    }
}

TEST_F(MainWindow, EnterPressesTheFocusedButtonHoweverItGotTheFocusAndAgainAfterTheDialog)
{
    // Each road gives the extended-settings button the focus; Enter (or the
    // road itself) opens the dialog, Esc closes it, and Enter opens it
    // again, since the focus came back to the button. All keys go through
    // the program's run loop and the dialog's modal loop.
    using Steps = std::vector<std::function<void()>>;
    const auto key = [](UINT message, WPARAM k) { return [=] { PostKey(GetFocus(), message, k); }; };
    const struct {
        const char* road;
        std::function<Steps(TTomelo&)> steps;
    } roads[] = {
        {"tab", [&](TTomelo&) { return Steps{key(WM_KEYDOWN, VK_TAB), key(WM_KEYDOWN, VK_TAB),
                                             key(WM_KEYDOWN, VK_TAB), key(WM_KEYDOWN, VK_TAB),
                                             key(WM_KEYDOWN, VK_RETURN)}; }},
        {"alt shortcut", [&](TTomelo&) { return Steps{key(WM_SYSCHAR, L'o')}; }},
        {"click", [](TTomelo& w) {
             return Steps{[&w] {
                 PostMessageW(w.btnOption.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
                 PostMessageW(w.btnOption.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
             }};
         }},
        {"code", [&](TTomelo& w) { return Steps{[&w] { SetFocus(w.btnOption.Handle()); }, key(WM_KEYDOWN, VK_RETURN)}; }},
    };
    for (const auto& road : roads) {
        Open();
        std::vector<std::string> seen;
        const auto look = [&] {
            HWND dialog = FindWindowW(nullptr, L"拡張設定");
            seen.push_back(dialog ? "dialog" : HasFocus(window->btnOption) ? "option button" : "elsewhere");
        };
        Steps steps = road.steps(*window);
        for (WPARAM k : {VK_ESCAPE, VK_RETURN, VK_ESCAPE})
            steps.push_back([&, k] {
                look();
                PostKey(GetFocus(), WM_KEYDOWN, k);
            });
        steps.push_back([&] {
            look();
            if (HWND dialog = FindWindowW(nullptr, L"拡張設定"))
                PostMessageW(dialog, WM_CLOSE, 0, 0);
            PostMessageW(window->Handle(), WM_CLOSE, 0, 0);
        });
        TimerSteps driver(std::move(steps));
        real.app.Run();
        EXPECT_TRUE(driver.Done()) << road.road << ": the window closed before the keys were done";
        EXPECT_EQ(seen, (std::vector<std::string>{"dialog", "option button", "dialog", "option button"})) << road.road;
        EXPECT_FALSE(Exists(ini)) << road.road << ": OK was pressed";
        window.reset();
    }
}

TEST_F(MainWindow, TheFocusComesBackWhenTheWindowIsActiveAgain)
{
    Open();
    SetFocus(window->btnCancel.Handle());
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    ASSERT_FALSE(HasFocus(window->btnCancel));
    SetActiveWindow(window->Handle());
    EXPECT_TRUE(HasFocus(window->btnCancel));
    EXPECT_EQ(Framed(*window), std::vector<HWND>{window->btnCancel.Handle()});
    DestroyWindow(other);
}

TEST_F(MainWindow, TheFocusIsBackInTheFormatBoxAfterTheRefusal)
{
    Open();
    HWND edit = ComboEdit(window->DateFormat.Handle());
    PostKey(GetFocus(), WM_KEYDOWN, VK_TAB);
    ProcessQueuedMessages(real.app);
    ASSERT_EQ(GetFocus(), edit);
    SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    DialogAnswerer answerer;
    PostKey(edit, WM_CHAR, L'*');
    ProcessQueuedMessages(real.app);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, kRefusal);
    EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Framed(*window), std::vector<HWND>{window->btnOk.Handle()});
}

TEST_F(MainWindow, RadioButtonsAndTheCheckBoxShowTheirWholeCaption)
{
    Open();
    for (const TControl* c : {static_cast<const TControl*>(&window->rbFolder), static_cast<const TControl*>(&window->rbFile),
                              static_cast<const TControl*>(&window->chkStayOnTop)}) {
        const std::wstring caption = c->Text();
        RECT client;
        GetClientRect(c->Handle(), &client);
        EXPECT_GE(client.right, TextWidth(c->Handle(), caption) + GetSystemMetrics(SM_CXMENUCHECK)) << caption;
        EXPECT_GE(client.right, MulDiv(c->Layout().width, DpiOf(window->Handle()), 96)) << caption;
    }
}

// The last column of a picture where a row leaves its own background, the
// colour at the row's right end; -1 when there is none.
int LastInkColumn(const WindowPicture& picture)
{
    int last = -1;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t background = picture.At(picture.width - 1, y);
        for (int x = picture.width - 1; x > last; --x) {
            if (picture.At(x, y) != background) {
                last = x;
                break;
            }
        }
    }
    return last;
}

// Measured from what the screen shows, not from the rule that laid the
// control out: the caption's ink ends where it ends when the control is
// made wide enough for any caption, and that column lies inside the control.
TEST_F(MainWindow, RadioButtonsAndTheCheckBoxShowTheirWholeCaptionOnTheScreen)
{
    Open();
    for (const TControl* c : {static_cast<const TControl*>(&window->rbFolder), static_cast<const TControl*>(&window->rbFile),
                              static_cast<const TControl*>(&window->chkStayOnTop)}) {
        const std::wstring caption = c->Text();
        HWND control = c->Handle();
        RECT own;
        GetWindowRect(control, &own);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&own), 2);
        RECT parent;
        GetClientRect(GetParent(control), &parent);
        const int width = own.right - own.left;
        const int height = own.bottom - own.top;
        // As wide as the parent lets it be; no sibling lies beside it there.
        const int wide = parent.right - own.left;
        ASSERT_GT(wide, width + width / 4) << "no room to widen " << WideToUtf8(caption);

        // What the control paints, read from its own surface: Wine's screen
        // can still show the pixels from before a paint just made.
        const auto painted = [control] {
            RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
            return TakeWindowPicture(control, false);
        };
        const WindowPicture shown = painted();
        SetWindowPos(control, nullptr, 0, 0, wide, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const WindowPicture widened = painted();
        SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(shown.width, width);
        ASSERT_EQ(widened.width, wide);

        const int inkEnd = LastInkColumn(widened);
        // The box or circle alone would end before this: the caption was drawn.
        EXPECT_GT(inkEnd, 2 * GetSystemMetrics(SM_CXMENUCHECK)) << WideToUtf8(caption);
        EXPECT_LT(inkEnd, width) << WideToUtf8(caption);
        EXPECT_EQ(LastInkColumn(shown), inkEnd) << WideToUtf8(caption);
    }
}

using ChildMap = std::map<HWND, std::vector<std::pair<HWND, RECT>>>;

BOOL CALLBACK AddVisibleChild(HWND child, LPARAM found)
{
    if (IsWindowVisible(child)) {
        HWND parent = GetParent(child);
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        (*reinterpret_cast<ChildMap*>(found))[parent].push_back({child, r});
    }
    return TRUE;
}

// Each window's children, in its client's coordinates.
ChildMap ChildrenByParent(HWND top)
{
    ChildMap children;
    EnumChildWindows(top, AddVisibleChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::string NameOf(HWND control)
{
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    wchar_t text[128] = {};
    GetWindowTextW(control, text, 128);
    return WideToUtf8(className) + " \"" + WideToUtf8(text) + "\"";
}

bool IsGroupBox(HWND control)
{
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return _wcsicmp(className, L"Button") == 0 && (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A group box is a frame around the controls laid out in it, which are its
// siblings: those lie wholly inside it; any other two controls do not meet.
TEST_F(MainWindow, NoTwoControlsOverlapAndEachLiesInsideItsParent)
{
    Open();
    const auto children = ChildrenByParent(window->Handle());
    ASSERT_GE(children.at(window->Handle()).size(), 6u);
    for (const auto& [parent, list] : children) {
        RECT client;
        GetClientRect(parent, &client);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& [a, aRect] = list[i];
            EXPECT_TRUE(Contains(client, aRect)) << NameOf(a) << " leaves " << NameOf(parent);
            for (size_t k = i + 1; k < list.size(); ++k) {
                const auto& [b, bRect] = list[k];
                RECT overlap;
                if (!IntersectRect(&overlap, &aRect, &bRect))
                    continue;
                const bool framed =
                    (IsGroupBox(a) && Contains(aRect, bRect)) || (IsGroupBox(b) && Contains(bRect, aRect));
                EXPECT_TRUE(framed) << NameOf(a) << " and " << NameOf(b);
            }
        }
    }
}

TEST_F(MainWindow, UnwritableSettingsFileOnOkShowsTheErrorAndStaysOpen)
{
    real.app.SetTitle(L"トメロ・・・");
    Open();
    ASSERT_TRUE(CreateDirectoryW(ini.c_str(), nullptr));
    Click(window->rbFile);
    DialogAnswerer answerer;
    Click(window->btnOk);
    PumpMessages();
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ・・・");
    EXPECT_EQ(answerer.Dialogs()[0].text, ini + L" に書き込めません.");
    EXPECT_NE(window->Handle(), nullptr);
    EXPECT_FALSE(HistoryType);
}

// The program's folder has no exact name (System's exeName is empty): OK
// shows the same error as for a settings file that cannot be written.
TEST_F(MainWindow, WithoutTheProgramsExactNameOkShowsTheWriteErrorAndStaysOpen)
{
    real.app.SetTitle(L"トメロ・・・");
    system.exeName = "";
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    SetCurrentDirectoryW(temp.Wide().c_str());
    Open();
    DialogAnswerer answerer;
    Click(window->btnOk);
    PumpMessages();
    SetCurrentDirectoryW(current);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ・・・");
    EXPECT_EQ(answerer.Dialogs()[0].text, L"tomelo.ini に書き込めません.");
    EXPECT_NE(window->Handle(), nullptr);
    EXPECT_FALSE(Exists(ini)) << "written beside the current folder instead";
}

// The height of a line in the font that the control has.
int LineHeight(HWND control)
{
    HWND screen = nullptr;
    HDC dc = GetDC(screen);
    HGDIOBJ previous = SelectObject(dc, FontOfControl(control));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(screen, dc);
    return metrics.tmHeight;
}

// Records the entry heights that the program asks of a combo box. Wine's
// combo box keeps the font's own height for entries that it draws itself,
// whatever it is asked, while Windows' takes the height asked for: the
// request is what a test under Wine can see.
class ItemHeightRequests {
public:
    explicit ItemHeightRequests(HWND combo)
        : combo_(combo),
          previous_(reinterpret_cast<WNDPROC>(SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc))))
    {
        active_ = this;
    }
    ~ItemHeightRequests()
    {
        SetWindowLongPtrW(combo_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        active_ = nullptr;
    }
    ItemHeightRequests(const ItemHeightRequests&) = delete;
    ItemHeightRequests& operator=(const ItemHeightRequests&) = delete;

    std::vector<int> heights;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == CB_SETITEMHEIGHT && wParam == 0)
            active_->heights.push_back(static_cast<int>(lParam));
        return CallWindowProcW(active_->previous_, window, message, wParam, lParam);
    }
    static inline ItemHeightRequests* active_ = nullptr;
    HWND combo_;
    WNDPROC previous_;
};

TEST_F(MainWindow, EveryEntryOfTheListsIsAskedToBeAsTallAsALineOfItsFontAtEveryDpi)
{
    // The layout's entry height is 12 pixels; the face that the font choice
    // gives here has a taller cell, as the fallback face of a Western
    // Windows without the Japanese UI font has.
    Open();
    for (const UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(dpi);
        for (const TComboBox* combo : {&window->DateFormat, &window->cmbDateAddPosition}) {
            ItemHeightRequests requests(combo->Handle());
            RECT suggested;
            GetWindowRect(window->Handle(), &suggested);
            SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
            const int line = LineHeight(combo->Handle());
            ASSERT_GT(line, MulDiv(12, static_cast<int>(dpi), 96)) << "the face is no taller than the layout's height";
            ASSERT_FALSE(requests.heights.empty());
            EXPECT_GE(requests.heights.back(), line);
            EXPECT_GE(SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, 0, 0), line);
        }
    }
}

TEST_F(MainWindow, ADpiChangeRepaintsTheWindowAndEveryControl)
{
    Open();
    // Onto a monitor at 150 % and back; a window that grows has its new
    // part exposed, one that shrinks has nothing exposed.
    UINT before = DpiOf(window->Handle());
    for (const UINT dpi : {144u, 96u}) {
        SCOPED_TRACE(dpi);
        // What is on the screen before is what the program painted.
        TakeWindowPicture(window->Handle());
        // As Windows suggests it: the window's rectangle scaled.
        RECT suggested;
        GetWindowRect(window->Handle(), &suggested);
        suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, dpi, before);
        suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, dpi, before);
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpMessages();
        const WindowPicture asLeft = TakeWindowPicture(window->Handle(), false);
        RedrawWindow(window->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
        const WindowPicture repainted = TakeWindowPicture(window->Handle(), false);
        ASSERT_FALSE(repainted.pixels.empty());
        ASSERT_EQ(asLeft.width, repainted.width);
        ASSERT_EQ(asLeft.height, repainted.height);
        int stale = 0;
        for (size_t i = 0; i < repainted.pixels.size(); ++i)
            stale += asLeft.pixels[i] != repainted.pixels[i];
        EXPECT_EQ(stale, 0) << "pixels not painted since the change";
        before = dpi;
    }
}

// Windows asks for the size before a dpi change (Windows 10 1703 on, per
// monitor v2) and suggests a rectangle of that size; Wine does not ask, so
// the test asks as Windows would.
TEST_F(MainWindow, AnswersTheDpiScaledSizeWithTheLayoutsSizeAtThatDpi)
{
    Open();
    ExpectDpiScaledSizes(window->Handle(), {{96, 464, 280}, {120, 580, 350}, {144, 696, 420}, {192, 928, 560}});
}

// Windows' suggestion is where the window goes, in one move: a resize
// before it could put the window back on the other monitor, which then
// changes the dpi again from inside the handler.
TEST_F(MainWindow, ADpiChangeIsOneMoveToTheSuggestedRectangleWithEveryControlPlacedForTheNewDpi)
{
    Open();
    for (const UINT dpi : {144u, 192u, 120u, 96u}) {
        SCOPED_TRACE(dpi);
        const SIZE size = FramedSize(window->Handle(), MulDiv(464, dpi, 96), MulDiv(280, dpi, 96), dpi);
        // Somewhere else each time: a move that moves nothing sends nothing.
        const int left = static_cast<int>(dpi);
        const int top = static_cast<int>(dpi) / 2;
        const RECT suggested{left, top, left + size.cx, top + size.cy};
        PositionChanges moves(window->Handle());
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        ASSERT_EQ(moves.changes.size(), 1u) << "moved or sized more than once";
        EXPECT_EQ(moves.changes[0].x, suggested.left);
        EXPECT_EQ(moves.changes[0].y, suggested.top);
        EXPECT_EQ(moves.changes[0].cx, size.cx);
        EXPECT_EQ(moves.changes[0].cy, size.cy);
        RECT r;
        GetWindowRect(window->Handle(), &r);
        EXPECT_TRUE(EqualRect(&r, &suggested));
        // Windows draws the frame at the new dpi, and the client area is the
        // layout's; Wine keeps the frame at the window's own dpi, so there
        // the client area can be checked at that dpi only.
        if (DpiOf(window->Handle()) == dpi) {
            GetClientRect(window->Handle(), &r);
            EXPECT_EQ(r.right, MulDiv(464, dpi, 96));
            EXPECT_EQ(r.bottom, MulDiv(280, dpi, 96));
        }
        EXPECT_EQ(MisplacedFor(window->Handle(), kMainLayout, dpi), L"");
    }
}

// A drop's measure tells the window (its dialogs' owner) that it works:
// the wait cursor then stands over the window and every control, the usage
// label's hand included, at each mouse move.
TEST_F(MainWindow, WhileBusyTheWaitCursorStandsOverTheWindowAndEveryControlAndTheHandComesBackAfter)
{
    Open();
    const auto cursorOver = [](HWND under) {
        SetCursor(nullptr);
        SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    EXPECT_EQ(cursorOver(window->lblUsage.Handle()), hand);
    ShowBusy(window->Handle(), true);
    for (const HWND under : {window->Handle(), window->lblUsage.Handle(), window->btnOk.Handle(),
                             window->DateFormat.Handle(), window->rbFile.Handle()})
        EXPECT_EQ(cursorOver(under), wait);
    ShowBusy(window->Handle(), false);
    EXPECT_EQ(cursorOver(window->lblUsage.Handle()), hand);
    EXPECT_EQ(cursorOver(window->btnOk.Handle()), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(MainWindow, Picture)
{
    // The day of the guide's examples, so that the picture matches them.
    real.clock.now = DateTime{2026, 3, 5, 9, 0, 0, 0};
    Open();
    const wchar_t* dir = _wgetenv(L"TOMELO_PICTURES");
    if (!dir)
        GTEST_SKIP() << "set TOMELO_PICTURES to keep a picture of the window";
    ASSERT_TRUE(CaptionButtonsCanBeDrawn()) << "the title bar would show letters for its buttons";
    Click(window->rbFile);
    EXPECT_TRUE(SaveWindowPicture(window->Handle(), std::wstring(dir) + L"\\main-window.bmp"));
}

} // namespace
