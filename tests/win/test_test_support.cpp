// The test support's own promises on Windows, seen under Wine with
// RunsUnderWine() faked: nothing a test does changes the user's PC.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "KernelHandle.h"

#include "WinText.h"

#include "DialogAnswerer.h"
#include "ShellQuestions.h"
#include "StandInDialog.h"
#include "SystemDpi.h"
#include "TestSystem.h"

namespace {

std::optional<DWORD> LogPixels()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

TEST(RunsUnderWineFakedTest, GivesTheFakedAnswerWhileItLivesAndTheTrueOneAfter)
{
    const bool real = RunsUnderWine();
    {
        const RunsUnderWineFaked windows(false);
        EXPECT_FALSE(RunsUnderWine());
        {
            const RunsUnderWineFaked wine(true);
            EXPECT_TRUE(RunsUnderWine());
        }
        EXPECT_FALSE(RunsUnderWine());
    }
    EXPECT_EQ(RunsUnderWine(), real);
}

TEST(SystemDpiTest, MadeWhereTheTestsDoNotRunUnderWineItFailsTheTestAndWritesNothing)
{
    const std::optional<DWORD> before = LogPixels();
    // A dpi that no system has, so that a write would show.
    static const DWORD kOdd = before == 123u ? 124u : 123u;
    static bool made;
    {
        const RunsUnderWineFaked windows(false);
        EXPECT_NONFATAL_FAILURE(
            {
                const SystemDpi dpi(kOdd);
                made = dpi.Made();
            },
            "SystemDpi refused");
    }
    EXPECT_FALSE(made);
    EXPECT_EQ(LogPixels(), before);
}

TEST(SystemDpiTest, UnderWineItSetsTheValueAndPutsItBack)
{
    SKIP_ON_WINDOWS("writes HKCU\\Control Panel\\Desktop\\LogPixels, which only a Wine prefix may have changed");
    const std::optional<DWORD> before = LogPixels();
    const DWORD wanted = before == 144u ? 120u : 144u;
    {
        const SystemDpi dpi(wanted);
        EXPECT_TRUE(dpi.Made());
        EXPECT_EQ(LogPixels(), wanted);
    }
    EXPECT_EQ(LogPixels(), before);
}

// --- The shell's questions ------------------------------------------------

// Windows' copy dialogs offer no Yes and No: each answer a test gives is
// taken to the nearest choice.
TEST(ShellQuestions, EachButtonATestGivesGoesToTheCopyEnginesNearestChoice)
{
    struct Case { int button; std::vector<CopyChoice> order; };
    const Case cases[] = {
        {IDYES, {CopyChoice::Replace, CopyChoice::Skip, CopyChoice::Cancel}},
        {IDNO, {CopyChoice::Skip, CopyChoice::Cancel}},
        {IDCANCEL, {CopyChoice::Cancel, CopyChoice::Skip}},
        {IDOK, {CopyChoice::Skip, CopyChoice::Cancel}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestCopyChoice(c.button), c.order.front()) << c.button;
        EXPECT_EQ(CopyChoicesFor(c.button), c.order) << c.button;
    }
}

TEST(ShellQuestions, AChoiceIsKnownByItsLabelOnAnEnglishOrAJapaneseWindows)
{
    struct Case { const wchar_t* name; std::optional<CopyChoice> choice; };
    const Case cases[] = {
        {L"Replace the file in the destination", CopyChoice::Replace},
        {L"ファイルを置き換える", CopyChoice::Replace},
        {L"Skip this file", CopyChoice::Skip},
        {L"ファイルは置き換えずスキップする", CopyChoice::Skip},
        {L"Try Again", CopyChoice::Replace},
        {L"再試行(&T)", CopyChoice::Replace},
        {L"&Skip", CopyChoice::Skip},
        {L"スキップ(&S)", CopyChoice::Skip},
        {L"Cancel", CopyChoice::Cancel},
        {L"キャンセル", CopyChoice::Cancel},
        {L"&Yes", CopyChoice::Replace},
        {L"はい(&Y)", CopyChoice::Replace},
        {L"&No", CopyChoice::Skip},
        {L"いいえ(&N)", CopyChoice::Skip},
        {L"Compare info for both files", std::nullopt},
        {L"両方のファイルの情報を比較する", std::nullopt},
        {L"More details", std::nullopt},
        {L"Notes", std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyChoiceNamed(c.name), c.choice) << WideToUtf8(c.name);
}

TEST(ShellQuestions, UiAutomationAnswersOnWindowsAndNeverUnderWine)
{
    {
        const RunsUnderWineFaked wine(true);
        EXPECT_FALSE(AnswersThroughUiAutomation());
    }
    {
        const RunsUnderWineFaked windows(false);
        EXPECT_TRUE(AnswersThroughUiAutomation());
    }
    EXPECT_EQ(AnswersThroughUiAutomation(), !RunsUnderWine());
}

// Whether a copy engine's dialog was seen among the thread's windows.
bool g_engineSeen = false;

BOOL CALLBACK LookAtWindow(HWND w, LPARAM)
{
    if (IsVisibleDialog(w))
        g_engineSeen = g_engineSeen || IsCopyEngineDialog(w);
    return TRUE;
}

void CALLBACK LookAtDialogs(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), LookAtWindow, 0);
}

// Seen under Wine: its boxes are classic ones, never the copy engine's.
TEST(ShellQuestions, AClassicMessageBoxIsNoCopyEngineDialogAndIsAnsweredByItsButton)
{
    bool& engine = g_engineSeen;
    static int pressed;
    DialogAnswerer answerer(IDNO);
    // A look at the box from inside its own modal loop, before the answer;
    // named functions, as the 32-bit callbacks are stdcall.
    const UINT_PTR look = SetTimer(nullptr, 0, 10, LookAtDialogs);
    engine = false;
    pressed = MessageBoxW(nullptr, L"上書きしますか?", L"確認", MB_YESNO);
    KillTimer(nullptr, look);
    EXPECT_EQ(pressed, IDNO);
    EXPECT_FALSE(engine);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"確認");
}

// A question that nobody answers ends the test as a failure at the bound,
// with its caption and text, instead of holding the run.
TEST(ShellQuestions, AQuestionNobodyAnswersFailsTheTestAtTheBoundWithItsCaptionAndText)
{
    static int pressed;
    static DWORD took;
    EXPECT_NONFATAL_FAILURE(
        {
            DialogAnswerer answerer(DialogAnswerer::kLeaveOpen);
            answerer.SetBound(300);
            const DWORD start = GetTickCount();
            pressed = MessageBoxW(nullptr, L"誰も答えない問い", L"問い", MB_YESNO | MB_ICONQUESTION);
            took = GetTickCount() - start;
        },
        "not answered within 300 ms, so it was closed: caption \"問い\", text \"誰も答えない問い\"");
    EXPECT_EQ(pressed, IDNO);  // a Yes/No box has no Cancel: No does nothing
    EXPECT_GE(took, 300u);
    EXPECT_LT(took, 10000u);
}

// --- The watch over the copy engine's dialogs -------------------------------
// UI Automation itself cannot run under Wine, which has no copy engine's
// dialogs and no UI Automation client: these tests give the watch a fake
// presser over a stand-in dialog window of this thread, and see what the
// watch does with it on every system. The watch reads that window without
// sending it a message, so the tests need not pump (and the guard against
// unexpected dialogs, a timer, never sees it).

// What the fake presser was asked, shared with the test.
struct FakePresses {
    HWND dialog = nullptr;
    int notReadyLooks = 0;  // looks at which the dialog has no choices yet
    std::vector<UiElement> elements;
    std::mutex mutex;
    std::vector<int> asked;  // the buttons that Press was given, in order
    KernelHandle pressed{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    KernelHandle cancelled{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

class FakePresser : public CopyDialogPresser {
public:
    explicit FakePresser(FakePresses& shared) : shared_(shared) {}
    bool Answers(HWND dialog) override { return dialog == shared_.dialog; }
    std::optional<DialogAnswerer::Dialog> Press(HWND, int button) override
    {
        std::lock_guard lock(shared_.mutex);
        shared_.asked.push_back(button);
        if (button == IDCANCEL)
            SetEvent(shared_.cancelled.Get());
        if (static_cast<int>(shared_.asked.size()) <= shared_.notReadyLooks)
            return std::nullopt;
        DialogAnswerer::Dialog seen;
        seen.pressed = button;
        SetEvent(shared_.pressed.Get());
        return seen;
    }
    std::vector<UiElement> Elements(HWND) override { return shared_.elements; }

private:
    FakePresses& shared_;
};

QuestionWatch WatchThisProcess(FakePresses& presses, std::deque<int>& answers, int& taken, DWORD boundMs)
{
    return QuestionWatch(
        GetCurrentProcessId(),
        [&answers, &taken] {
            ++taken;
            const int answer = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        },
        boundMs, [&presses] { return std::make_unique<FakePresser>(presses); });
}

// A slow Windows draws the dialog before its buttons: the watch looks
// again with the same answer, and the next queued answer stays for the
// next question.
TEST(QuestionWatchTest, ADialogNotReadyAtTheFirstLookIsAnsweredOnceWithItsOwnAnswer)
{
    FakePresses presses;
    presses.notReadyLooks = 2;
    const StandInDialog dialog(L"ファイルの置換またはスキップ");
    ASSERT_TRUE(dialog.Handle());
    presses.dialog = dialog.Handle();
    std::deque<int> answers{IDYES, IDNO};
    int taken = 0;
    std::vector<DialogAnswerer::Dialog> answered;
    {
        QuestionWatch watch = WatchThisProcess(presses, answers, taken, DialogAnswerer::kBoundMs);
        ASSERT_EQ(WaitForSingleObject(presses.pressed.Get(), 20000), WAIT_OBJECT_0) << "the watch never pressed";
        watch.Stop();
        answered = watch.TakeAnswered();
        EXPECT_TRUE(watch.TakeFailures().empty());
    }
    EXPECT_EQ(presses.asked, (std::vector<int>{IDYES, IDYES, IDYES}));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(answers, std::deque<int>{IDNO});
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].pressed, IDYES);
}

// Its choices are no child windows, so its static texts name none: the
// failure lists what UI Automation shows, from which a first run on a
// Windows of another language tells the label that differs.
TEST(QuestionWatchTest, ACopyEngineDialogNobodyAnswersFailsAtTheBoundListingItsElements)
{
    FakePresses presses;
    presses.notReadyLooks = 1000000;
    presses.elements = {
        {1, L"", L"", 50033, false},
        {2, L"ファイルの置換またはスキップ", L"ContentText", 50020, false},
        {2, L"ファイルを置き換える(&R)", L"CommandButton_1", 50000, true},
        {3, L"", L"", 50006, false},
    };
    const StandInDialog dialog(L"ファイルの置換またはスキップ");
    ASSERT_TRUE(dialog.Handle());
    presses.dialog = dialog.Handle();
    std::deque<int> answers{IDYES};
    int taken = 0;
    std::vector<std::string> failures;
    {
        QuestionWatch watch = WatchThisProcess(presses, answers, taken, 300);
        ASSERT_EQ(WaitForSingleObject(presses.cancelled.Get(), 20000), WAIT_OBJECT_0) << "the watch never gave up";
        watch.Stop();
        failures = watch.TakeFailures();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "a question was not answered within 300 ms, so it was closed: caption \"ファイルの置換またはスキップ\", "
              "text \"\"; its UI Automation elements (name, automation id, control type):\n"
              "  \"\", id \"\", Pane\n"
              "    \"ファイルの置換またはスキップ\", id \"ContentText\", Text\n"
              "    \"ファイルを置き換える(&R)\", id \"CommandButton_1\", Button, invokable\n"
              "      \"\", id \"\", Image");
    EXPECT_EQ(taken, 1);
}

TEST(QuestionWatchTest, ControlTypesGoByUiAutomationsNames)
{
    struct Case { int type; const char* name; };
    const Case cases[] = {
        {50000, "Button"}, {50020, "Text"}, {50025, "Custom"}, {50032, "Window"},
        {50033, "Pane"},   {50040, "AppBar"}, {49999, "control type 49999"}, {50041, "control type 50041"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlTypeName(c.type), c.name) << c.type;
    EXPECT_EQ(DescribeElements({}), "UI Automation showed no element of it");
}

} // namespace
