// The file-names seam's answers from Windows itself: where the process
// stands with the redirector, and the Windows folder.
#include <gtest/gtest.h>

#include <windows.h>

#include "Batch.h"
#include "Messages.h"
#include "TestSystem.h"
#include "WinFileNames.h"
#include "WinTestBed.h"
#include "uGlobal.h"

namespace {

// A 32-bit process on 64-bit Windows, told apart without IsWow64Process:
// only 64-bit Windows has a 32-bit system folder.
bool Expected32BitOn64BitWindows()
{
    wchar_t folder[MAX_PATH];
    return sizeof(void*) == 4 && GetSystemWow64DirectoryW(folder, MAX_PATH) != 0;
}

TEST(WinFileNames, RunsRedirectedExactlyAsA32BitProcessOn64BitWindowsAndNamesTheSystemsWindowsFolder)
{
    const WinFileNames names;
    EXPECT_EQ(names.RunsRedirected(), Expected32BitOn64BitWindows());
    wchar_t root[MAX_PATH] = {};
    ASSERT_NE(GetEnvironmentVariableW(L"SystemRoot", root, MAX_PATH), 0u);
    const std::wstring folder = Utf8ToWide(names.WindowsFolder());
    EXPECT_EQ(CompareStringOrdinal(folder.c_str(), -1, root, -1, TRUE), CSTR_EQUAL) << names.WindowsFolder();
    EXPECT_NE(folder.back(), L'\\');
}

// Safe on any machine: the shell here is a recording one, and the item is
// refused, or only asked for, never copied.
TEST(WinFileNames, AnItemInSystem32IsRefusedBeforeTheShellExactlyWhereTheProcessRunsRedirected)
{
    const WinFileNames names;
    FakeSystem fake;
    const std::string item = names.WindowsFolder() + "\\System32\\tomelo-test-item.txt";
    const bool stop = false;
    DateItems({item}, StartingDatingRule(), fake.system, names, stop);
    if (Expected32BitOn64BitWindows()) {
        EXPECT_TRUE(fake.copier.requests.empty());
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kRedirectedSentence, item));
    } else {
        EXPECT_EQ(fake.copier.requests.size(), 1u);
        EXPECT_TRUE(fake.reporter.messages.empty());
    }
}

} // namespace
