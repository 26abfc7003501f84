// The file-names seam's answers from Windows itself: where the process
// stands with the redirector, the Windows folder, and Explorer's order.
#include <gtest/gtest.h>

#include <windows.h>

#include "Arguments.h"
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

// The sign of StrCmpLogicalW, Explorer's comparison; under Wine, Wine's own.
TEST(WinFileNames, ExplorerOrderComparesDigitRunsByValueAndIgnoresCaseWinesStrCmpLogicalWUnderWine)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"memo_v2.doc", "memo_v10.doc", -1},
        {"memo_v10.doc", "memo_v2.doc", 1},
        {"file2.txt", "File10.txt", -1},
        {"abc.txt", "ABD.txt", -1},
        {"Scan100.pdf", "scan20.pdf", 1},
        {"資料9.doc", "資料10.doc", -1},
        {"report (2).doc", "report (12).doc", -1},
        {"2024-01-05", "2024-01-10", -1},
        {"v1.9.txt", "v1.10.txt", -1},
        {"memo.doc", "memo.doc", 0},
    };
    const WinFileNames names;
    for (const Case& c : cases) {
        const int order = names.ExplorerOrder(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " " << c.b;
    }
}

TEST(WinFileNames, AWildcardsMatchesOnDiskComeInExplorersOrderWinesStrCmpLogicalWUnderWine)
{
    const TempFolder temp;
    for (const wchar_t* name : {L"memo_v10.doc", L"Memo_v1.doc", L"memo_v2.doc"})
        WriteBytes(temp.Wide() + name, "memo");
    WinFileNames names;
    FakeSystem fake;
    const std::vector<std::string> items =
        ExpandArgument(temp.Utf8() + "memo_v*.doc", StartingDatingRule(), names, fake.system);
    EXPECT_EQ(items, (std::vector<std::string>{temp.Utf8() + "Memo_v1.doc", temp.Utf8() + "memo_v2.doc",
                                               temp.Utf8() + "memo_v10.doc"}));
}

} // namespace
