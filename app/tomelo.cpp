// Tomelo: keeps dated generations of the files and folders it is given.
#include <windows.h>

#include <string_view>

#include "Application.h"
#include "CommandLine.h"
#include "Exception.h"
#include "WinSystem.h"
#include "WinText.h"
#include "uGlobal.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    TApplication application;
    WinSystem sys(application.Handle(), application.ExeName());
    try {
        ReadSettings(sys.Get());
        const auto args = SplitCommandLine(std::wstring_view(GetCommandLineW()));
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string pattern = DateFormat;
            if (auto path = WideToAnsi(args[i]))
                ProcessItem(*path, pattern, sys.Get());
        }
    } catch (const Exception& e) {
        MessageBoxW(application.Handle(), Utf8ToWide(e.Message()).c_str(), L"Tomelo", MB_OK | MB_ICONSTOP);
    }
    return 0;
}
