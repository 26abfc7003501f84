#include "Batch.h"

#include <map>
#include <set>

#include "Arguments.h"
#include "AsciiCase.h"
#include "CachingLongNameFinder.h"
#include "CopyEngine.h"
#include "Generations.h"
#include "Messages.h"
#include "PathParts.h"
#include "Settings.h"

namespace {

// For each item, whether another item's copy takes the name its copy would
// have; those are listed in meetings.
std::vector<bool> MeetingsLeftOut(const std::vector<std::string>& items, const std::string& pattern, const System& at,
                                  const FileNames& names, std::vector<Meeting>& meetings)
{
    std::vector<std::string> copies;
    std::map<std::string, std::vector<std::size_t>> byCopy;   // folded copy path -> items, in order
    for (std::size_t i = 0; i < items.size(); ++i) {
        copies.push_back(CopyPathOf(items[i], pattern, at));
        if (!copies.back().empty())
            byCopy[names.Folded(copies.back())].push_back(i);
    }
    std::vector<bool> leftOut(items.size(), false);
    for (const auto& [copy, group] : byCopy) {
        if (group.size() < 2)
            continue;
        // The item whose name the dating keeps whole is the one the copy's
        // name was made for; where that is not one item, the first.
        std::vector<std::size_t> whole;
        for (const std::size_t i : group) {
            if (!CarriesDate(items[i], pattern, DateAddPosition, at))
                whole.push_back(i);
        }
        const std::size_t dated = whole.size() == 1 ? whole.front() : group.front();
        for (const std::size_t i : group)
            leftOut[i] = i != dated;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (leftOut[i])
            meetings.push_back(Meeting{ExtractFileName(items[i]), ExtractFileName(copies[i])});
    }
    return leftOut;
}

// An elevated program does not see the drives that the user mapped (they
// belong to the user's own logon): the shell would only say that it cannot
// find the item.
bool RefusedForUnseenDrive(const std::string& item, const FileNames& names, Shell& shell)
{
    const char letter = item.empty() ? '\0' : AsciiUpper(item[0]);
    const bool driveLetter = item.size() >= 2 && item[1] == ':' && letter >= 'A' && letter <= 'Z';
    if (!driveLetter || names.DriveExists(item[0]) || !names.RunsElevated())
        return false;
    WarnNaming(shell, kElevatedDriveSentence, item);
    return true;
}

} // namespace

void DateItems(const std::vector<std::string>& items, const std::string& pattern, const System& at,
               const FileNames& names, const bool& stop)
{
    std::vector<std::string> once;
    std::set<std::string> seen;
    for (const std::string& item : items) {
        if (seen.insert(names.Folded(item)).second)
            once.push_back(item);
    }
    std::vector<Meeting> meetings;
    const std::vector<bool> leftOut = MeetingsLeftOut(once, pattern, at, names, meetings);
    for (std::size_t i = 0; i < once.size(); ++i) {
        if (leftOut[i] || RefusedForUnseenDrive(once[i], names, at.shell))
            continue;
        if (ProcessItem(once[i], pattern, at) == ItemOutcome::Cancelled || stop)
            return;
    }
    if (!meetings.empty())
        at.shell.ShowMessage(MeetingMessage(meetings), kCaption, kMbOk | kMbIconWarning);
}

void RunBatch(const std::vector<std::string>& arguments, const std::string& pattern, const System& sys,
              FileNames& names, LongNameFinder& finder, const bool& stop)
{
    const BatchMoment moment(sys);
    const System& at = moment.Get();
    // A format that makes no name is said once, not once an item.
    if (RefuseUnusableFormat(pattern, at))
        return;
    // Every wildcard first, so that no copy made on the way is taken for an
    // item.
    std::vector<std::string> expanded;
    for (const std::string& argument : arguments) {
        for (std::string& item : ExpandArgument(argument, pattern, names, at))
            expanded.push_back(std::move(item));
    }
    CachingLongNameFinder cached(finder);
    std::vector<std::string> items;
    for (const std::string& argument : expanded) {
        if (auto path = ItemFromArgument(argument, names, cached, at.shell))
            items.push_back(std::move(*path));
    }
    DateItems(items, pattern, at, names, stop);
}
