// Tomelo: keeps dated generations of the files and folders it is given.
#include <windows.h>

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
