// The test support's own promises on Windows, seen under Wine with
// RunsUnderWine() faked: nothing a test does changes the user's PC.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <vector>

#include "WinText.h"

#include "DialogAnswerer.h"
#include "ShellQuestions.h"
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

} // namespace
