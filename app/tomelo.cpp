// Tomelo: keeps dated generations of the files and folders it is given.
#include <windows.h>

#include <cstdlib>

#include "Application.h"
#include "Startup.h"
#include "StartupPhases.h"
#include "ListingLongNameFinder.h"
#include "WinFileNames.h"
#include "WinFolderLister.h"
#include "WinLongNameFinder.h"
#include "WinSystem.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    MarkPhase("to wWinMain");
    TApplication application;
    MarkPhase("application window");
    WinSystem sys(application.Handle(), application.ExeName());
    MarkPhase("locale's names");
    WinLongNameFinder search;
    WinFolderLister lister;
    ListingLongNameFinder finder(search, lister);
    WinFileNames names;
    return RunTomelo(application, sys.Get(), names, finder, GetCommandLineW());
}

// libstdc++'s default answer to an exception that nothing catches prints
// its type, demangled, to a standard error that a windowed program does not
// have, then aborts; its demangler alone was an eighth of the exe. Every
// exception is caught at the entry point: this one only aborts, as that one
// does after printing.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx
