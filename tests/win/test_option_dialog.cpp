#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <functional>
#include <optional>

#include "Version.h"
#include "ChildProcess.h"
#include "DialogAnswerer.h"
#include "Dpi.h"
#include "MainLayout.h"
#include "MyFolders.h"
#include "OptionLayout.h"
#include "PerMonitorAware.h"
#include "TestSystem.h"
#include "VolumeSkips.h"
#include "WholeForm.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uOption.h"

namespace {

std::wstring ShortcutIn(int csidl)
{
    return SpecialFolder(csidl) + L"\\" + kShortcutName + L".lnk";
}

// What a shortcut file points at, read through the same component.
std::string TargetOf(const std::wstring& shortcut)
{
    TSCMake reader;
    if (reader.AnalizeLink(WideToUtf8(shortcut)) != 0)
        return "(unreadable)";
    return reader.LinkPath;
}

class OptionDialog : public ::testing::Test {
protected:
    // The user's folders are touched only where the tests may use them.
    void SetUp() override
    {
        if (MyFoldersRefused().empty()) {
            desktop.emplace(CSIDL_DESKTOPDIRECTORY, kShortcutName);
            sendTo.emplace(CSIDL_SENDTO, kShortcutName);
        }
    }
    void TearDown() override
    {
        dialog.reset();
        PumpMessages();
    }
    int Shortcuts(int csidl) const
    {
        return static_cast<int>((csidl == CSIDL_SENDTO ? sendTo : desktop)->Added().size());
    }
    void Open()
    {
        dialog = std::make_unique<TOption>(real.app, nullptr);
        dialog->Show();
    }

    std::optional<ShortcutKeptAside> desktop;
    std::optional<ShortcutKeptAside> sendTo;
    RealSystem real;
    std::unique_ptr<TOption> dialog;
};

// At the machine's dpi, as tomelo.exe makes it there: on Windows at 150 %
// this is the dialog that a user of that scaling gets.
TEST_F(OptionDialog, LayoutAndCaptions)
{
    const PerMonitorAware aware;
    Open();
    wchar_t caption[32] = {};
    GetWindowTextW(dialog->Handle(), caption, 32);
    EXPECT_STREQ(caption, L"拡張設定");
    RECT client;
    GetClientRect(dialog->Handle(), &client);
    EXPECT_EQ(client.right, MulDiv(304, DpiOf(dialog->Handle()), 96));
    EXPECT_EQ(client.bottom, MulDiv(145, DpiOf(dialog->Handle()), 96));
    EXPECT_TRUE(WholeAt(dialog->Handle(), kOptionLayout, DpiOf(dialog->Handle())));
    EXPECT_EQ(dialog->btnShortCut.Text(), L"デスクトップにショートカットを作成する");
    EXPECT_EQ(dialog->btnSendTo.Text(), L"右クリックメニューの「送る」に追加する");
    EXPECT_EQ(dialog->btnClose.Text(), L"閉じる");
    EXPECT_EQ(dialog->SCMake.SCDir, "d:");
    EXPECT_EQ(dialog->SCMake.SCName, "トメロ・・");
}

TEST_F(OptionDialog, DesktopButtonWritesOneShortcutToTheRunningProgramTwiceWithoutAQuestion)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH();
    Open();
    DialogAnswerer answerer;
    SendMessageW(dialog->btnShortCut.Handle(), BM_CLICK, 0, 0);
    dialog->SCMake.Argument = "second";
    SendMessageW(dialog->btnShortCut.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    const std::wstring shortcut = ShortcutIn(CSIDL_DESKTOPDIRECTORY);
    ASSERT_TRUE(Exists(shortcut));
    EXPECT_EQ(TargetOf(shortcut), real.app.ExeName());
    TSCMake reader;
    ASSERT_EQ(reader.AnalizeLink(WideToUtf8(shortcut)), 0);
    EXPECT_EQ(reader.Argument, "second") << "the second click wrote the file";
    EXPECT_EQ(Shortcuts(CSIDL_DESKTOPDIRECTORY), 1);
    EXPECT_NE(dialog->SCMake.SCDir, "d:");
}

TEST_F(OptionDialog, BothButtonsInOneOpeningWriteOneShortcutEach)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH();
    Open();
    SendMessageW(dialog->btnShortCut.Handle(), BM_CLICK, 0, 0);
    SendMessageW(dialog->btnSendTo.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(TargetOf(ShortcutIn(CSIDL_DESKTOPDIRECTORY)), real.app.ExeName());
    EXPECT_EQ(TargetOf(ShortcutIn(CSIDL_SENDTO)), real.app.ExeName());
}

TEST_F(OptionDialog, TargetIsTheRunningProgramWhateverTheCurrentFolder)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH();
    TempFolder elsewhere;
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(elsewhere.Wide().c_str());
    Open();
    SendMessageW(dialog->btnSendTo.Handle(), BM_CLICK, 0, 0);
    SetCurrentDirectoryW(previous);
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    EXPECT_EQ(Utf8ToWide(TargetOf(ShortcutIn(CSIDL_SENDTO))), module);
}

bool Framed(const TButton& button)
{
    return (GetWindowLongPtrW(button.Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

TEST_F(OptionDialog, EnterPressesTheFocusedButtonThatWearsTheFrame)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH();
    Open();
    // Freshly opened: the focus and the frame are on the first button.
    ASSERT_EQ(GetFocus(), dialog->btnShortCut.Handle());
    EXPECT_TRUE(Framed(dialog->btnShortCut));
    EXPECT_FALSE(Framed(dialog->btnClose));
    PostKey(GetFocus(), WM_KEYDOWN, VK_RETURN);
    ProcessQueuedMessages(real.app);
    ASSERT_NE(dialog->Handle(), nullptr) << "Enter pressed the close button, not the focused one";
    EXPECT_EQ(TargetOf(ShortcutIn(CSIDL_DESKTOPDIRECTORY)), real.app.ExeName());
    EXPECT_EQ(Shortcuts(CSIDL_SENDTO), 0);

    for (int i = 0; i < 2; ++i) {
        PostKey(GetFocus(), WM_KEYDOWN, VK_TAB);
        ProcessQueuedMessages(real.app);
    }
    ASSERT_EQ(GetFocus(), dialog->btnClose.Handle());
    EXPECT_TRUE(Framed(dialog->btnClose));
    EXPECT_FALSE(Framed(dialog->btnShortCut));
    EXPECT_FALSE(Framed(dialog->btnSendTo));
    PostKey(GetFocus(), WM_KEYDOWN, VK_RETURN);
    ProcessQueuedMessages(real.app);
    EXPECT_EQ(dialog->Handle(), nullptr);
    EXPECT_EQ(Shortcuts(CSIDL_SENDTO), 0);
}

TEST_F(OptionDialog, EscapeClosesItWhereverTheFocusIs)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    for (int tabs : {0, 1, 2}) {
        Open();
        for (int i = 0; i < tabs; ++i) {
            PostKey(GetFocus(), WM_KEYDOWN, VK_TAB);
            ProcessQueuedMessages(real.app);
        }
        PostKey(GetFocus(), WM_KEYDOWN, VK_ESCAPE);
        ProcessQueuedMessages(real.app);
        EXPECT_EQ(dialog->Handle(), nullptr) << tabs;
        EXPECT_EQ(Shortcuts(CSIDL_DESKTOPDIRECTORY), 0) << tabs;
        EXPECT_EQ(Shortcuts(CSIDL_SENDTO), 0) << tabs;
    }
}

TEST_F(OptionDialog, Picture)
{
    Open();
    const wchar_t* dir = _wgetenv(L"TOMELO_PICTURES");
    if (!dir)
        GTEST_SKIP() << "set TOMELO_PICTURES to keep a picture of the dialog";
    ASSERT_TRUE(CaptionButtonsCanBeDrawn()) << "the title bar would show letters for its buttons";
    EXPECT_TRUE(SaveWindowPicture(dialog->Handle(), std::wstring(dir) + L"\\option-dialog.bmp"));
}

TEST_F(OptionDialog, AFolderTheShellCannotGiveWritesNothing)
{
    Open();
    EXPECT_EQ(dialog->GetSpecialFolderPath(0x7FFF), "");
    dialog->SCMake.SCDir = "";
    dialog->SCMake.LinkPath = real.app.ExeName();
    EXPECT_EQ(dialog->SCMake.CreateLink(), -1);
}

// A program in a folder whose name holds an unpaired surrogate. Wine cannot
// make such a folder, so the program is given the path that Windows would
// give it.
const std::wstring kLoneSurrogateFolder = L"C:\\a\xD800" L"b";

TEST_F(OptionDialog, AProgramWithoutAnExactNameGetsNoShortcut)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    TApplication program(kLoneSurrogateFolder + L"\\tomelo.exe",
                         [](const std::wstring&) { return std::optional<std::wstring>(); });
    TOption option(program, nullptr);
    option.Show();
    DialogAnswerer answerer;
    SendMessageW(option.btnShortCut.Handle(), BM_CLICK, 0, 0);
    SendMessageW(option.btnSendTo.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(Shortcuts(CSIDL_DESKTOPDIRECTORY), 0);
    EXPECT_EQ(Shortcuts(CSIDL_SENDTO), 0);
}

TEST_F(OptionDialog, AProgramWithoutAnExactNameIsReachedThroughTheShortPath)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    TempFolder temp;
    WriteBytes(temp.Wide() + L"tomelo.exe", "MZ");
    // The short path that the volume keeps for the folder: here the temporary one.
    const std::wstring shortFolder = temp.Wide().substr(0, temp.Wide().size() - 1);
    TApplication program(kLoneSurrogateFolder + L"\\tomelo.exe", [&](const std::wstring& path) {
        return path == kLoneSurrogateFolder ? std::optional<std::wstring>(shortFolder) : std::nullopt;
    });
    TOption option(program, nullptr);
    option.Show();
    SendMessageW(option.btnShortCut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(Utf8ToWide(TargetOf(ShortcutIn(CSIDL_DESKTOPDIRECTORY))), temp.Wide() + L"tomelo.exe");
}

// Runs step on this thread's timer inside whatever modal loop is running,
// until it says it is done.
class ModalStep {
public:
    explicit ModalStep(std::function<bool()> step) : step_(std::move(step))
    {
        active_ = this;
        timer_ = SetTimer(nullptr, 0, 20, &ModalStep::OnTimer);
    }
    ~ModalStep()
    {
        KillTimer(nullptr, timer_);
        active_ = nullptr;
    }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (active_ && !active_->done_)
            active_->done_ = active_->step_();
    }
    static inline ModalStep* active_ = nullptr;
    std::function<bool()> step_;
    UINT_PTR timer_ = 0;
    bool done_ = false;
};

TEST(OptionButton, OpensTheDialogModallyCentredOnTheMainWindow)
{
    ResetSettings();
    RealSystem real;
    TempFolder temp;
    real.system.exeName = temp.Utf8() + "tomelo.exe";
    TTomelo main(real.app, real.system);
    main.Show();
    bool ownerDisabled = false;
    POINT centre{};
    ModalStep step([&] {
        HWND found = FindWindowW(nullptr, L"拡張設定");
        if (!found)
            return false;
        ownerDisabled = !IsWindowEnabled(main.Handle());
        RECT r;
        GetWindowRect(found, &r);
        centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        PostKey(GetFocus(), WM_KEYDOWN, VK_ESCAPE);
        return true;
    });
    SendMessageW(main.btnOption.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
    EXPECT_EQ(FindWindowW(nullptr, L"拡張設定"), nullptr);
    EXPECT_EQ(GetActiveWindow(), main.Handle());
    EXPECT_EQ(GetFocus(), main.btnOption.Handle()) << "the focus came back to the button";
    RECT m;
    GetWindowRect(main.Handle(), &m);
    EXPECT_NEAR(centre.x, (m.left + m.right) / 2, 1);
    EXPECT_NEAR(centre.y, (m.top + m.bottom) / 2, 1);
    PumpMessages();
    ResetSettings();
}

// Wine does not ask for the size before a dpi change; the test asks as
// Windows 10 1703 and later would.
TEST_F(OptionDialog, AnswersTheDpiScaledSizeWithTheLayoutsSizeAtThatDpi)
{
    Open();
    ExpectDpiScaledSizes(dialog->Handle(), {{96, 304, 145}, {120, 380, 181}, {144, 456, 218}, {192, 608, 290}});
}

TEST_F(OptionDialog, ADpiChangeIsOneMoveToTheSuggestedRectangleWithEveryButtonPlacedForTheNewDpi)
{
    Open();
    for (const UINT dpi : {144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        const SIZE size = FramedSize(dialog->Handle(), MulDiv(304, dpi, 96), MulDiv(145, dpi, 96), dpi);
        // Somewhere else each time: a move that moves nothing sends nothing.
        const int left = static_cast<int>(dpi);
        const int top = static_cast<int>(dpi) / 2;
        const RECT suggested{left, top, left + size.cx, top + size.cy};
        PositionChanges moves(dialog->Handle());
        SendMessageW(dialog->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        EXPECT_EQ(moves.changes.size(), 1u) << "moved or sized more than once";
        RECT r;
        GetWindowRect(dialog->Handle(), &r);
        EXPECT_TRUE(EqualRect(&r, &suggested));
        EXPECT_EQ(MisplacedFor(dialog->Handle(), kOptionLayout, dpi), L"");
    }
}

// Wine's virtual display has one monitor: the test makes up a second one,
// at 150 %, right of this line, through the question the dialog asks for a
// monitor's dpi.
constexpr int kSecondMonitorLeft = 640;

UINT MadeUpMonitorDpi(const RECT& window)
{
    return (window.left + window.right) / 2 >= kSecondMonitorLeft ? 144 : 96;
}

TEST(OptionDialogOnAnotherMonitor, IsArrangedForTheDpiOfTheMonitorOfItsOwnerAndCentredOnIt)
{
    RealSystem real;
    // Made where the dialog is made (0, 0) is on the other monitor, at 100 %.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 700, 200, 500, 400, nullptr,
                                       nullptr, nullptr, nullptr);
    TOption dialog(real.app, owner, &MadeUpMonitorDpi);
    RECT shown{};
    SIZE wanted{};
    std::wstring misplaced = L"(never shown)";
    ModalStep step([&] {
        if (!IsWindowVisible(dialog.Handle()))
            return false;
        GetWindowRect(dialog.Handle(), &shown);
        wanted = FramedSize(dialog.Handle(), MulDiv(304, 144, 96), MulDiv(145, 144, 96), 144);
        misplaced = MisplacedFor(dialog.Handle(), kOptionLayout, 144);
        dialog.Close();
        return true;
    });
    dialog.ShowModal();
    // The layout's client area at 150 %, framed at 150 %: the window that
    // Windows frames there (here the frame is drawn at the real monitor's
    // dpi, so the outer size is what can be checked).
    EXPECT_EQ(shown.right - shown.left, wanted.cx);
    EXPECT_EQ(shown.bottom - shown.top, wanted.cy);
    EXPECT_EQ(misplaced, L"");
    EXPECT_NEAR((shown.left + shown.right) / 2, 950, 1);
    EXPECT_NEAR((shown.top + shown.bottom) / 2, 400, 1);
    DestroyWindow(owner);
    PumpMessages();
}

// Waits for a file to hold the wanted bytes, woken by the folder's change
// notifications, within a bound.
bool WaitForFile(const std::wstring& folder, const std::wstring& file, const std::string& bytes)
{
    HANDLE change = FindFirstChangeNotificationW(folder.c_str(), TRUE,
                                                 FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                                     FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    const DWORD start = GetTickCount();
    bool there = false;
    while (!(there = ReadBytes(file) == bytes) && GetTickCount() - start < 30000) {
        WaitForSingleObject(change, 1000);
        FindNextChangeNotification(change);
    }
    FindCloseChangeNotification(change);
    return there;
}

TEST(WholeRoad, SendToShortcutMadeThroughTheDialogDatesAnItem)
{
    SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED();
    const ShortcutKeptAside sendTo(CSIDL_SENDTO, kShortcutName);
    TempFolder temp;
    const std::wstring app = temp.Wide() + L"app\\";
    CreateDirectoryW(app.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(BuiltTomeloExe().c_str(), (app + L"tomelo.exe").c_str(), FALSE));
    WriteBytes(app + L"tomelo.ini", "[Section]\r\nDateFormat=\"'dated'\"\r\n");
    const std::wstring shortcut = ShortcutIn(CSIDL_SENDTO);

    // The real program: its window, its extended settings, the Send To button.
    HWND mainWindow = nullptr;
    const ChildRun run = RunChild(L"\"" + app + L"tomelo.exe\"", temp.Wide(), IDOK, [&](HWND window) {
        wchar_t caption[64] = {};
        GetWindowTextW(window, caption, 64);
        if (std::wstring(caption) == L"トメロ… Ver" TOMELO_VERSION) {
            mainWindow = window;
            PostMessageW(GetDlgItem(window, kBtnOption), BM_CLICK, 0, 0);
        } else if (std::wstring(caption) == L"拡張設定") {
            PostMessageW(GetDlgItem(window, kBtnSendTo), BM_CLICK, 0, 0);
            PostMessageW(window, WM_CLOSE, 0, 0);
            PostMessageW(mainWindow, WM_CLOSE, 0, 0);
        }
    });
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(Exists(shortcut));
    EXPECT_EQ(Utf8ToWide(TargetOf(shortcut)), app + L"tomelo.exe");

    // The Send To menu starts the shortcut with the item as its argument.
    const std::wstring item = temp.Wide() + L"report.doc";
    WriteBytes(item, "report");
    const std::wstring parameters = L"\"" + item + L"\"";
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.lpFile = shortcut.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExW(&info));
    EXPECT_TRUE(WaitForFile(temp.Wide(), temp.Wide() + L"dated\\report.doc", "report"));
}

} // namespace
