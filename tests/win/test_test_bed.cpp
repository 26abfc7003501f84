// The test bed itself: a dialog that no test arranged to answer fails the
// test that raised it, instead of holding the whole run in its modal loop.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <string>

#include "CommonControls.h"
#include "DialogAnswerer.h"
#include "StandInDialog.h"
#include "KernelHandle.h"
#include "UnexpectedDialogs.h"
#include "VolumeSkips.h"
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

// Run again (below) with the temporary folder given by an alias.
TEST(TempFolderTest, IsInItsLongForm)
{
    const TempFolder temp;
    EXPECT_EQ(LongForm(temp.Wide()), temp.Wide());
}

// This environment with TMP and TEMP set to folder, as a block for
// CreateProcessW.
std::wstring EnvironmentWithTemporaryFolder(const std::wstring& folder)
{
    std::wstring block;
    if (wchar_t* strings = GetEnvironmentStringsW()) {
        for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1) {
            // A name may start with "=" (=C:=C:\...), never end with it.
            std::wstring name(entry);
            name.resize(std::min(name.size(), name.find(L'=', 1)));
            for (wchar_t& c : name)
                c = static_cast<wchar_t>(std::towupper(c));
            if (name != L"TMP" && name != L"TEMP")
                block.append(entry).push_back(L'\0');
        }
        FreeEnvironmentStringsW(strings);
    }
    for (const wchar_t* name : {L"TMP=", L"TEMP="})
        block.append(name).append(folder).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

// Hosted Windows runners give the temporary folder by its 8.3 alias
// (C:\Users\RUNNER~1\...), and the program turns every argument into its
// long form: the tests' folders must be long too, or every test that
// compares a path the program gives with one made from its folder fails.
// This program runs again, a few such tests alone, with TMP and TEMP set to
// the alias of a folder with a long name.
TEST(TempFolderTest, IsInItsLongFormWhereTheTemporaryFolderIsGivenByAnAlias)
{
    const TempFolder temp;
    SKIP_UNLESS_SHORT_NAMES_IN(temp.Wide());
    const std::wstring folder = temp.Wide() + L"a temporary folder with a long name\\";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    std::wstring alias(32768, L'\0');
    alias.resize(GetShortPathNameW(folder.c_str(), alias.data(), static_cast<DWORD>(alias.size())));
    ASSERT_FALSE(alias.empty());
    ASSERT_NE(alias, folder);

    std::wstring program(32768, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    std::wstring commandLine = L"\"" + program +
                               L"\" --gtest_filter=TempFolderTest.IsInItsLongForm:"
                               L"Startup.RelativeArgumentsAreMadeAbsoluteFirst";
    const std::wstring logPath = temp.Wide() + L"child.log";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    KernelHandle log(CreateFileW(logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0,
                                 nullptr));
    ASSERT_TRUE(log);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = log.Get();
    startup.hStdError = log.Get();
    std::wstring environment = EnvironmentWithTemporaryFolder(alias);
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                               environment.data(), nullptr, &startup, &started))
        << GetLastError();
    KernelHandle process(started.hProcess), thread(started.hThread);
    log.Reset();
    // A Wine process may take seconds to start on a busy machine.
    const bool ended = WaitForSingleObject(process.Get(), 300000) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateProcess(process.Get(), 1);
        WaitForSingleObject(process.Get(), 30000);
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.Get(), &exitCode);
    const std::string output = ReadBytes(logPath);
    EXPECT_TRUE(ended) << "it did not end within 300 s:\n" << output;
    EXPECT_EQ(exitCode, 0u) << output;
    EXPECT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos) << output;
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
