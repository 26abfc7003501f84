#include "Startup.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "CachingLongNameFinder.h"
#include "CommandLine.h"
#include "FindEntries.h"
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
// Wildcards are expanded for all arguments first, so that no copy made on
// the way is ever taken for an item.
void RunBatch(TApplication& application, const System& sys, LongNameFinder& search,
              const std::vector<std::wstring>& arguments)
{
    std::vector<std::wstring> items;
    for (const std::wstring& argument : arguments) {
        std::vector<std::wstring> matches = ExpandWildcards(argument);
        items.insert(items.end(), matches.begin(), matches.end());
    }
    CachingLongNameFinder finder(search);
    for (const std::wstring& argument : items) {
        const std::string pattern = DateFormat;
        if (auto path = ItemFromArgument(argument, sys, finder, application.Handle()))
            ProcessItem(*path, pattern, sys);
    }
}

} // namespace

std::vector<std::wstring> ExpandWildcards(const std::wstring& argument)
{
    const std::wstring full = FullPath(argument);
    const size_t split = full.find_last_of(L"\\/:") + 1;
    if (full.find_first_of(L"*?", split) == std::wstring::npos)
        return {argument};
    std::vector<FoundEntry> found = FindEntries(full);
    if (found.empty())
        return {argument};   // the shell's copy reports it
    std::sort(found.begin(), found.end(), [](const FoundEntry& a, const FoundEntry& b) {
        return CompareStringOrdinal(a.name.c_str(), static_cast<int>(a.name.size()), b.name.c_str(),
                                    static_cast<int>(b.name.size()), TRUE) == CSTR_LESS_THAN;
    });
    std::vector<std::wstring> matches;
    for (const FoundEntry& entry : found)
        matches.push_back(full.substr(0, split) + entry.name);
    return matches;
}

std::optional<std::string> ItemFromArgument(const std::wstring& argument, const System& sys, LongNameFinder& finder,
                                            HWND owner)
{
    const std::wstring full = FullPath(argument);
    auto path = ItemPathOrRefuse(full, owner);
    if (!path)
        return std::nullopt;
    // An 8.3 alias is valid, but the item's own long name is what the dated
    // copy is named after.
    if (finder.Find(*path).status == LongName::Status::Unrepresentable) {
        RefuseInvalidName(full, owner);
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
