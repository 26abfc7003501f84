#include "Arguments.h"

#include <algorithm>

#include "CopyPlan.h"
#include "ItemDate.h"
#include "Generations.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathParts.h"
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

// What a filter keeps, and what it leaves out, which the user is told.
struct Kept {
    std::vector<MatchedEntry> kept;
    std::vector<MatchedEntry> leftOut;
};

// Not a hidden or system item, not a name that the ordinary path cannot
// reach: nothing that a user means by a wildcard.
std::vector<MatchedEntry> WhatAUserMeans(std::vector<MatchedEntry> found)
{
    std::erase_if(found, [](const MatchedEntry& entry) { return entry.hidden || IsUnreachableName(entry.name); });
    return found;
}

// A drive's folders are the system's and the user's whole tree: the user
// names such a folder on its own, never through a wildcard.
Kept NoFoldersInARoot(std::vector<MatchedEntry> entries, const std::string& folder)
{
    if (!IsRoot(WithoutTrailingSeparators(folder)))
        return {std::move(entries), {}};
    Kept result;
    for (MatchedEntry& entry : entries)
        (entry.isFolder ? result.leftOut : result.kept).push_back(std::move(entry));
    return result;
}

// A stand-in character could name another item: such a name is refused.
Kept ExactNames(std::vector<MatchedEntry> entries)
{
    Kept result;
    for (MatchedEntry& entry : entries)
        (entry.exact ? result.kept : result.leftOut).push_back(std::move(entry));
    return result;
}

// Not an earlier generation of another match, nor today's copy, which
// would only be offered to replace itself, or copied into itself.
std::vector<WildcardMatch> Originals(const std::vector<WildcardMatch>& matches, const DatingRule& rule,
                                     const FileNames& names, const System& sys)
{
    const std::vector<bool> earlier = EarlierGenerations(matches, rule, sys, names);
    std::vector<WildcardMatch> originals;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (!earlier[i] && !IsItsOwnCopy(matches[i].path, matches[i].isFolder, rule, sys))
            originals.push_back(matches[i]);
    }
    return originals;
}

// In the order Explorer shows them by name, so that "the first" of a
// batch is the one the user sees first; names it shows as one go by their
// folded names, so that every file system gives one order.
std::vector<std::string> InNameOrder(std::vector<WildcardMatch> matches, const FileNames& names)
{
    struct Keyed {
        std::string name, folded, path;
    };
    std::vector<Keyed> keyed;
    for (WildcardMatch& match : matches) {
        std::string name = ExtractFileName(match.path);
        std::string folded = names.Folded(name);
        keyed.push_back({std::move(name), std::move(folded), std::move(match.path)});
    }
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (const int order = names.ExplorerOrder(a.name, b.name); order != 0)
            return order < 0;
        return a.folded != b.folded ? a.folded < b.folded : a.path < b.path;
    });
    std::vector<std::string> items;
    for (Keyed& each : keyed)
        items.push_back(std::move(each.path));
    return items;
}

} // namespace

bool HasWildcard(const std::string& typed)
{
    return typed.find_first_of("*?", LastComponentStart(typed)) != std::string::npos;
}

std::vector<std::string> ExpandArgument(const std::string& argument, const DatingRule& rule, FileNames& names,
                                        const System& sys)
{
    if (!HasWildcard(argument))
        return {argument};
    // The pattern as typed: the search would read nothing into a closing dot.
    const std::string folder = AbsoluteFolderOf(argument, names);
    std::vector<MatchedEntry> found = names.Matching(folder, argument.substr(LastComponentStart(argument)));
    std::vector<MatchedEntry> meant = WhatAUserMeans(std::move(found));
    if (meant.empty()) {
        WarnNaming(sys.reporter, kNoMatchSentence, argument);
        return {};
    }
    Kept files = NoFoldersInARoot(std::move(meant), folder);
    if (!files.leftOut.empty())
        WarnNaming(sys.reporter, kRootFoldersSentence, argument);
    if (files.kept.empty())
        return {};
    Kept exact = ExactNames(std::move(files.kept));
    for (const MatchedEntry& entry : exact.leftOut)
        WarnNaming(sys.reporter, kInvalidNameSentence, folder + entry.name);
    std::vector<WildcardMatch> matches;
    for (const MatchedEntry& entry : exact.kept)
        matches.push_back(WildcardMatch{folder + entry.name, entry.isFolder});
    std::vector<WildcardMatch> originals = Originals(matches, rule, names, sys);
    if (originals.empty() && !matches.empty())
        WarnNaming(sys.reporter, kAllEarlierCopiesSentence, argument);
    return InNameOrder(std::move(originals), names);
}

std::optional<std::string> ItemFromArgument(const std::string& argument, FileNames& names, LongNameFinder& finder,
                                            Reporter& messages)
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
