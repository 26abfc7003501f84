// Tomelo: keeps dated generations of the files and folders it is given.
// Without arguments it shows its window; with arguments it dates each one
// and ends without a window of its own.
#include <windows.h>
#include <commctrl.h>

#include <string_view>

#include "Application.h"
#include "CommandLine.h"
#include "ItemNames.h"
#include "WinSystem.h"
#include "uGlobal.h"
#include "uMain.h"

namespace {

void RunWindow(TApplication& application, const System& sys)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    application.SetTitle(L"トメロ・・・");
    TTomelo tomelo(application, sys);
    tomelo.Show();
    application.Run();
}

void RunBatch(TApplication& application, const System& sys, const std::vector<std::wstring>& items)
{
    for (const std::wstring& item : items) {
        const std::string pattern = DateFormat;
        if (auto path = ItemPathOrRefuse(item, application.Handle()))
            ProcessItem(*path, pattern, sys);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    TApplication application;
    WinSystem sys(application.Handle(), application.ExeName());
    try {
        ReadSettings(sys.Get());
        auto args = SplitCommandLine(std::wstring_view(GetCommandLineW()));
        if (args.size() <= 1) {
            RunWindow(application, sys.Get());
        } else {
            args.erase(args.begin());
            RunBatch(application, sys.Get(), args);
        }
    } catch (const std::exception& e) {
        application.ShowException(e);
    }
    return 0;
}
