// The test bed itself: a dialog that no test arranged to answer fails the
// test that raised it, instead of holding the whole run in its modal loop.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "CommonControls.h"
#include "DialogAnswerer.h"
#include "StandInDialog.h"
#include "UnexpectedDialogs.h"
#include "WinTestBed.h"

namespace {

struct Box {
    UINT buttons;
    int answer;   // the one that does nothing: Cancel, else No, else the only button
};

// A temporary folder goes whole, even where its paths pass MAX_PATH and a
// file is read-only: tests make such trees on purpose.
TEST(TempFolderTest, GoesWholeWithPathsPastMaxPathAndReadOnlyFiles)
{
    std::wstring root;
    std::wstring deepFile;
    {
        const TempFolder temp;
        root = temp.Wide();
        std::wstring folder = L"\\\\?\\" + root + L"deep";
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
            folder += L"\\" + std::wstring(90, L'd');
        }
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        deepFile = folder + L"\\x.txt";
        ASSERT_GT(deepFile.size(), 360u);
        WriteBytes(deepFile, "x");
        WriteBytes(root + L"kept.txt", "x");
        SetFileAttributesW((root + L"kept.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        ASSERT_NE(GetFileAttributesW(deepFile.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesW(deepFile.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW(root.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(UnexpectedDialogs, AMessageBoxIsAnsweredAndFailsTheTestWithItsCaptionAndText)
{
    for (const Box box : {Box{MB_OK, IDOK}, Box{MB_OKCANCEL, IDCANCEL}, Box{MB_YESNO, IDNO},
                          Box{MB_YESNOCANCEL, IDCANCEL}}) {
        static UINT buttons;
        static int pressed;
        buttons = box.buttons;
        EXPECT_NONFATAL_FAILURE(pressed = MessageBoxW(nullptr, L"思いがけない本文", L"見出し", buttons | MB_ICONWARNING),
                                "caption \"見出し\", text \"思いがけない本文\"");
        EXPECT_EQ(pressed, box.answer) << box.buttons;
    }
}

TEST(UnexpectedDialogs, ADialogThatATestAnswersIsNoFailure)
{
    DialogAnswerer answerer(IDYES);
    EXPECT_EQ(MessageBoxW(nullptr, L"本文", L"見出し", MB_YESNO), IDYES);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_TRUE(FailUnexpectedDialogs().empty());
}

// The shell's progress window, or with no progress bar a question.
void AddCopying(StandInDialog& dialog, bool withProgressBar)
{
    dialog.Add(L"Static", L"a.txt");
    if (withProgressBar) {
        LoadCommonControls();
        dialog.Add(PROGRESS_CLASSW, L"");
    }
}

TEST(UnexpectedDialogs, TheShellsProgressWindowIsNoFailure)
{
    StandInDialog progress(L"コピー中");
    AddCopying(progress, true);
    ASSERT_TRUE(IsVisibleDialog(progress.Handle()));
    EXPECT_TRUE(FailUnexpectedDialogs().empty());
}

TEST(UnexpectedDialogs, AWindowLeftOpenIsReportedOnce)
{
    StandInDialog question(L"コピー中");
    AddCopying(question, false);
    ASSERT_TRUE(IsVisibleDialog(question.Handle()));
    EXPECT_NONFATAL_FAILURE(FailUnexpectedDialogs(), "caption \"コピー中\", text \"a.txt\"");
    EXPECT_TRUE(FailUnexpectedDialogs().empty());
}

} // namespace
