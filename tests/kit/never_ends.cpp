// Stands in for a test program that hangs (waiting on a dialog that nobody
// answers): it passes one test, begins another, makes in it what a test
// makes on the PC that only the test's destructors undo (its temporary
// folder, a drive letter for a folder in it, and, where the user's folders
// may be used, the program's shortcut on the Desktop moved aside and
// replaced by its own), and never ends. scripts/test-kit-script.sh lets the
// kit's reporter end it at the time limit and checks that nothing of it is
// left.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>

#include "DosDrive.h"
#include "MyFolders.h"
#include "OptionLayout.h"
#include "TestSystem.h"
#include "WinTestBed.h"
#include "WinText.h"

int main()
{
    std::printf("[==========] Running 2 tests from 1 test suite.\n"
                "[ RUN      ] StandIn.Passes\n"
                "[       OK ] StandIn.Passes (0 ms)\n"
                "[ RUN      ] StandIn.WaitsForever\n");
    // Made and never let go, as a test that hangs holds them.
    const auto* temp = new TempFolder;
    const std::wstring mapped = temp->Wide() + L"drive";
    CreateDirectoryW(mapped.c_str(), nullptr);
    const auto* drive = new DosDrive(mapped);
    std::printf("made: temporary folder %s\n", temp->Utf8().c_str());
    std::printf("made: drive letter %s\n", WideToUtf8(drive->Root()).c_str());
    if (MyFoldersRefused().empty()) {
        const auto* aside = new ShortcutKeptAside(CSIDL_DESKTOPDIRECTORY, kShortcutName);
        WriteBytes(aside->Path(), "the test's own shortcut");
        std::printf("made: shortcut %s\n", WideToUtf8(aside->Path()).c_str());
    }
    std::printf("waiting for an answer\n");
    std::fflush(stdout);
    for (;;)
        Sleep(INFINITE);
}
