#include "Startup.h"

#include <windows.h>

#include <string_view>

#include "CachingLongNameFinder.h"
#include "CommandLine.h"
#include "ItemNames.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uPath.h"

namespace {

void RunWindow(TApplication& application, const System& sys)
{
    application.SetTitle(L"トメロ・・・");
    application.ShowTaskbarButton();
    TTomelo tomelo(application, sys);
    tomelo.Show();
    application.Run();
}

std::wstring FullPath(const std::wstring& argument)
{
    const DWORD size = GetFullPathNameW(argument.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return argument;
    std::wstring full(size, L'\0');
    const DWORD n = GetFullPathNameW(argument.c_str(), size, full.data(), nullptr);
    if (n == 0 || n >= size)
        return argument;
    full.resize(n);
    return full;
}

// Each argument to its end, the shell's copy included, before the next.
void RunBatch(TApplication& application, const System& sys, LongNameFinder& search,
              const std::vector<std::wstring>& arguments)
{
    CachingLongNameFinder finder(search);
    for (const std::wstring& argument : arguments) {
        const std::string pattern = DateFormat;
        if (auto path = ItemFromArgument(argument, sys, finder, application.Handle()))
            ProcessItem(*path, pattern, sys);
    }
}

} // namespace

std::optional<std::string> ItemFromArgument(const std::wstring& argument, const System& sys, LongNameFinder& finder,
                                            HWND owner)
{
    const std::wstring full = FullPath(argument);
    auto path = ItemPathOrRefuse(full, owner);
    if (!path)
        return std::nullopt;
    // An alias such as CAFE~1.TXT is fine, but the item's own long name is
    // what the dated copy is named after.
    if (finder.Find(*path).status == LongName::Status::Unrepresentable) {
        RefuseUnrepresentableName(full, owner);
        return std::nullopt;
    }
    return ResolveLongName(*path, finder, sys.codePage);
}

int RunTomelo(TApplication& application, const System& sys, LongNameFinder& finder, const std::wstring& commandLine)
{
    try {
        ReadSettings(sys);
        auto arguments = SplitCommandLine(std::wstring_view(commandLine));
        if (arguments.size() <= 1) {
            RunWindow(application, sys);
        } else {
            arguments.erase(arguments.begin());   // the program's own path
            RunBatch(application, sys, finder, arguments);
        }
    } catch (const std::exception& e) {
        // The rest of the arguments are dropped; the run ends here.
        application.ShowException(e);
    }
    return 0;
}
