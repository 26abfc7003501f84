// Tomelo: keeps dated generations of the files and folders it is given.
#include <windows.h>

#include "Application.h"
#include "Startup.h"
#include "WinLongNameFinder.h"
#include "WinSystem.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    TApplication application;
    WinSystem sys(application.Handle(), application.ExeName());
    WinLongNameFinder finder;
    return RunTomelo(application, sys.Get(), finder, GetCommandLineW());
}
