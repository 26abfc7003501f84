#include "Startup.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "CachingLongNameFinder.h"
#include "CommandLine.h"
#include "FindEntries.h"
#include "FolderRememberingShell.h"
#include "Generations.h"
#include "ItemNames.h"
#include "Messages.h"
#include "PathLimits.h"
#include "StartupPhases.h"
#include "Utf8.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uPath.h"
#include "Wildcards.h"
#include "WinText.h"

namespace {

// The text of the program's taskbar button.
constexpr wchar_t kTaskbarText[] = L"トメロ・・・";

void RunWindow(TApplication& application, const System& sys)
{
    application.SetTitle(kTaskbarText);
    application.ShowTaskbarButton();
    TTomelo tomelo(application, sys);
    tomelo.Show();
    application.Run();
}

std::wstring FullPath(const std::wstring& argument)
{
    // One call for the paths that fit MAX_PATH, a second for longer ones.
    std::wstring full(MAX_PATH, L'\0');
    DWORD n = GetFullPathNameW(argument.c_str(), MAX_PATH, full.data(), nullptr);
    if (n >= MAX_PATH) {
        full.resize(n);
        n = GetFullPathNameW(argument.c_str(), n, full.data(), nullptr);
        if (n >= full.size())
            return argument;
    }
    if (n == 0)
        return argument;
    full.resize(n);
    return full;
}

// An argument of the batch: the items it stands for, in order; none for a
// wildcard that matched nothing, which the user is told of in its turn.
struct Argument {
    std::wstring typed;
    std::vector<std::wstring> items;
};

void RefuseNoMatch(const std::wstring& typed, const System& sys)
{
    WarnNaming(sys.shell, kNoMatchSentence, WideToUtf8(typed));
}

// Each argument to its end, the shell's copy included, before the next.
// Wildcards are expanded for all arguments first, so that no copy made on
// the way is ever taken for an item.
void RunBatch(const System& sys, LongNameFinder& search,
              const std::vector<std::wstring>& arguments)
{
    std::vector<Argument> expanded;
    for (const std::wstring& typed : arguments)
        expanded.push_back(Argument{typed, ExpandWildcards(typed, DateFormat, sys)});
    CachingLongNameFinder finder(search);
    // A date folder seen or made once stays for the batch: the items of one
    // folder ask once whether theirs exists.
    FolderRememberingShell shell(sys.shell);
    const System batch{{sys.clock, sys.formatSettings}, shell, sys.profiles, sys.exeName};
    for (const Argument& argument : expanded) {
        if (argument.items.empty())
            RefuseNoMatch(argument.typed, sys);
        for (const std::wstring& item : argument.items) {
            const std::string pattern = DateFormat;
            if (auto path = ItemFromArgument(item, finder, sys.shell))
                ProcessItem(*path, pattern, batch);
        }
    }
}

// Where the last component of what was typed starts.
std::size_t LastComponentStart(const std::wstring& typed)
{
    const std::size_t separator = typed.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? 0 : separator + 1;
}

// The folder part of what was typed, made absolute, with its closing
// separator. Only the folder: a closing dot or blank of the last component
// would be dropped, and "report*." read as "report*".
std::wstring AbsoluteFolderOf(const std::wstring& typed)
{
    const std::wstring folder = typed.substr(0, LastComponentStart(typed));
    std::wstring full = FullPath(folder.empty() ? L"." : folder);
    if (!full.empty() && full.back() != L'\\' && full.back() != L'/')
        full += L'\\';
    return full;
}

// A name that no ordinary path reaches as it is: "." and ".." name folders.
bool IsUnreachableName(const std::wstring& name)
{
    return !name.empty() && (name.back() == L'.' || name.back() == L' ') && name != L"." && name != L"..";
}

// What a wildcard stands for: what the user sees in a folder and has not
// dated today. A match through its short alias only, a hidden or system
// item, a name that the ordinary path cannot reach, and today's copy (which
// dating again would only ask to overwrite, or copy into itself) are left
// out.
bool IsMeant(const FoundEntry& entry, const std::wstring& folder, const std::wstring& pattern,
             const std::string& datePattern, const System& sys)
{
    if (entry.hidden || IsUnreachableName(entry.name) || !MatchesWildcard(pattern, entry.name))
        return false;
    const auto path = WideToUtf8Exact(folder + entry.name);
    return !path || !IsTodaysCopy(*path, entry.isFolder, datePattern, sys);
}

bool NameLessIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_LESS_THAN;
}

// The earlier generations among the matches go: the wildcard stands for the
// originals, whose dated copies those would otherwise replace or hold.
void LeaveOutEarlierGenerations(std::vector<FoundEntry>& found, const std::wstring& folder,
                                const std::string& datePattern, const System& sys)
{
    std::vector<WildcardMatch> matches;
    for (const FoundEntry& entry : found)
        matches.push_back(WildcardMatch{WideToUtf8(folder + entry.name), entry.isFolder});
    const std::vector<bool> earlier =
        EarlierGenerations(matches, datePattern, sys, [](const std::string& a, const std::string& b) {
            return NameLessIgnoringCase(Utf8ToWide(a), Utf8ToWide(b));
        });
    std::size_t i = 0;
    std::erase_if(found, [&](const FoundEntry&) { return earlier[i++]; });
}

} // namespace

std::vector<std::wstring> ExpandWildcards(const std::wstring& argument, const std::string& datePattern,
                                          const System& sys)
{
    const std::wstring pattern = argument.substr(LastComponentStart(argument));
    if (!HasWildcard(pattern))
        return {argument};
    // The pattern as typed; the whole folder is listed and the pattern
    // applied here, so that the search reads nothing into a closing dot.
    const std::wstring folder = AbsoluteFolderOf(argument);
    std::vector<FoundEntry> found = FindEntries(folder + L"*");
    std::erase_if(found, [&](const FoundEntry& entry) { return !IsMeant(entry, folder, pattern, datePattern, sys); });
    LeaveOutEarlierGenerations(found, folder, datePattern, sys);
    std::sort(found.begin(), found.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return NameLessIgnoringCase(a.name, b.name); });
    std::vector<std::wstring> matches;
    for (const FoundEntry& entry : found)
        matches.push_back(folder + entry.name);
    return matches;
}

std::optional<std::string> ItemFromArgument(const std::wstring& argument, LongNameFinder& finder, Shell& messages)
{
    std::wstring typed = argument;
    // Some tools hand paths behind \\?\, which the shell's copy does not take.
    if (IsDevicePath(WideToUtf8(typed))) {
        const auto verbatim = ItemPathOrRefuse(typed, messages);
        if (!verbatim)
            return std::nullopt;
        const auto ordinary = OrdinaryFormOrRefuse(*verbatim, messages);
        if (!ordinary)
            return std::nullopt;
        typed = Utf8ToWide(*ordinary);
    }
    // Judged as typed: made absolute, "trail." would name the item "trail".
    std::wstring trimmed = typed;
    while (trimmed.size() > 1 && (trimmed.back() == L'\\' || trimmed.back() == L'/'))
        trimmed.pop_back();
    const std::wstring last = trimmed.substr(LastComponentStart(trimmed));
    if (IsUnreachableName(last)) {
        WarnNaming(messages, kTrailingDotSentence, WideToUtf8(AbsoluteFolderOf(trimmed) + last));
        return std::nullopt;
    }
    const std::wstring full = FullPath(typed);
    const auto exact = ItemPathOrRefuse(full, messages);
    if (!exact)
        return std::nullopt;
    // ".\reports\" (as a prompt's completion writes it) names the folder,
    // not a place inside it.
    const std::string path = WithoutTrailingSeparators(*exact);
    // An 8.3 alias is valid, but the item's own long name is what the dated
    // copy is named after.
    if (finder.Find(path).status == LongName::Status::NotValidUtf16) {
        RefuseInvalidName(full, messages);
        return std::nullopt;
    }
    return ResolveLongName(path, finder);
}

int RunTomelo(TApplication& application, const System& sys, LongNameFinder& finder, const std::wstring& commandLine)
{
    try {
        ReadSettings(sys);
        MarkPhase("settings file");
        auto arguments = SplitCommandLine(std::wstring_view(commandLine));
        if (arguments.size() <= 1) {
            RunWindow(application, sys);
        } else {
            arguments.erase(arguments.begin());   // the program's own path
            application.ShowTaskbarButton(kTaskbarText);
            RunBatch(sys, finder, arguments);
        }
    } catch (const std::exception& e) {
        // The rest of the arguments are dropped; the run ends here.
        application.ShowException(e);
    }
    return 0;
}
