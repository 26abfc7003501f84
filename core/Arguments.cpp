#include "Arguments.h"

#include <algorithm>

#include "CopyEngine.h"
#include "Generations.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathLimits.h"
#include "Utf8.h"
#include "uPath.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Where the last component of what was typed starts.
std::size_t LastComponentStart(const std::string& typed)
{
    const std::size_t separator = typed.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The folder part of what was typed, made absolute, with its closing
// separator. Only the folder: a closing dot or blank of the last component
// would be dropped, and "report*." read as "report*".
std::string AbsoluteFolderOf(const std::string& typed, FileNames& names)
{
    const std::string folder = typed.substr(0, LastComponentStart(typed));
    std::string full = names.FullPath(folder.empty() ? "." : folder);
    if (!full.empty() && !IsSeparator(full.back()))
        full += '\\';
    return full;
}

// A name that no ordinary path reaches as it is: "." and ".." name folders.
bool IsUnreachableName(const std::string& name)
{
    return EndsInDotOrBlank(name) && name != "." && name != "..";
}

} // namespace

bool HasWildcard(const std::string& typed)
{
    return typed.find_first_of("*?", LastComponentStart(typed)) != std::string::npos;
}

std::vector<std::string> ExpandArgument(const std::string& argument, const std::string& pattern, FileNames& names,
                                        const System& sys)
{
    if (!HasWildcard(argument))
        return {argument};
    // The pattern as typed: the search would read nothing into a closing dot.
    const std::string folder = AbsoluteFolderOf(argument, names);
    std::vector<MatchedEntry> found = names.Matching(folder, argument.substr(LastComponentStart(argument)));
    std::erase_if(found, [](const MatchedEntry& entry) { return entry.hidden || IsUnreachableName(entry.name); });
    if (found.empty()) {
        WarnNaming(sys.shell, kNoMatchSentence, argument);
        return {};
    }
    // A drive's folders are the system's and the user's whole tree: the user
    // names such a folder on its own, never through a wildcard.
    if (IsRoot(WithoutTrailingSeparators(folder)) &&
        std::erase_if(found, [](const MatchedEntry& entry) { return entry.isFolder; }) > 0) {
        WarnNaming(sys.shell, kRootFoldersSentence, argument);
        if (found.empty())
            return {};
    }
    // A stand-in character could name another item: such a name is refused.
    std::erase_if(found, [&](const MatchedEntry& entry) {
        if (!entry.exact)
            WarnNaming(sys.shell, kInvalidNameSentence, folder + entry.name);
        return !entry.exact;
    });
    std::vector<WildcardMatch> matches;
    for (const MatchedEntry& entry : found)
        matches.push_back(WildcardMatch{folder + entry.name, entry.isFolder});
    const std::vector<bool> earlier = EarlierGenerations(matches, pattern, sys, names);
    std::vector<std::pair<std::string, std::string>> kept;   // folded name, path
    for (std::size_t i = 0; i < matches.size(); ++i) {
        // Today's copy would only be offered to replace itself, or copied
        // into itself.
        if (!earlier[i] && !IsTodaysCopy(matches[i].path, matches[i].isFolder, pattern, sys))
            kept.emplace_back(names.Folded(found[i].name), std::move(matches[i].path));
    }
    if (kept.empty() && !matches.empty())
        WarnNaming(sys.shell, kAllEarlierCopiesSentence, argument);
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> items;
    for (auto& [key, path] : kept)
        items.push_back(std::move(path));
    return items;
}

std::optional<std::string> ItemFromArgument(const std::string& argument, FileNames& names, LongNameFinder& finder,
                                            Shell& messages)
{
    std::string typed = argument;
    // Some tools hand paths behind \\?\, which the shell's copy does not take.
    if (IsDevicePath(typed)) {
        const auto ordinary = OrdinaryFormOrRefuse(typed, messages);
        if (!ordinary)
            return std::nullopt;
        typed = *ordinary;
    }
    // Judged as typed: made absolute, "trail." would name the item "trail".
    std::string trimmed = typed;
    while (trimmed.size() > 1 && IsSeparator(trimmed.back()))
        trimmed.pop_back();
    const std::string last = trimmed.substr(LastComponentStart(trimmed));
    if (IsUnreachableName(last)) {
        WarnNaming(messages, kTrailingDotSentence, AbsoluteFolderOf(trimmed, names) + last);
        return std::nullopt;
    }
    const std::string full = names.FullPath(typed);
    // ".\reports\" (as a prompt's completion writes it) names the folder,
    // not a place inside it.
    const std::string path = WithoutTrailingSeparators(full);
    // An 8.3 alias is valid, but the item's own long name is what the dated
    // copy is named after.
    if (finder.Find(path).status == LongName::Status::NotValidUtf16) {
        WarnNaming(messages, kInvalidNameSentence, full);
        return std::nullopt;
    }
    return ResolveLongName(path, finder);
}
