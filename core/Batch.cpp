#include "Batch.h"

#include <map>
#include <set>

#include "Arguments.h"
#include "AsciiCase.h"
#include "CachingLongNameFinder.h"
#include "CopyEngine.h"
#include "CopyPlan.h"
#include "DateShape.h"
#include "FormatVerdicts.h"
#include "Generations.h"
#include "ItemDate.h"
#include "Messages.h"
#include "PathParts.h"
#include "Redirection.h"
#include "uPath.h"

namespace {

// Of items whose copies would have one name, the ones left out, each with
// the copy's name, in the items' order.
struct LeftOut {
    std::size_t item;
    Meeting meeting;
};

// Items left out already (as earlier copies) take no part: each item is
// named once.
std::vector<LeftOut> MeetingsLeftOut(const std::vector<std::string>& items, const std::vector<CopyPlan>& plans,
                                     const std::vector<bool>& leftOutAlready, const DatingRule& rule,
                                     const System& at, const FileNames& names)
{
    std::map<std::string, std::vector<std::size_t>> byCopy;   // folded copy path -> items, in order
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!plans[i].destination.empty() && !leftOutAlready[i])
            byCopy[names.Folded(plans[i].destination)].push_back(i);
    }
    std::vector<bool> leftOut(items.size(), false);
    for (const auto& [copy, group] : byCopy) {
        if (group.size() < 2)
            continue;
        // The item whose name the dating keeps whole is the one the copy's
        // name was made for; where that is not one item, the first.
        std::vector<std::size_t> whole;
        for (const std::size_t i : group) {
            if (!CarriesDate(items[i], rule.pattern, rule.place, at))
                whole.push_back(i);
        }
        const std::size_t dated = whole.size() == 1 ? whole.front() : group.front();
        for (const std::size_t i : group)
            leftOut[i] = i != dated;
    }
    std::vector<LeftOut> meetings;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (leftOut[i])
            meetings.push_back({i, Meeting{ExtractFileName(items[i]), ExtractFileName(plans[i].destination)}});
    }
    return meetings;
}

// An elevated program does not see the drives that the user mapped (they
// belong to the user's own logon): the shell would only say that it cannot
// find the item. Only then are drives asked for, each letter once a batch.
class UnseenDrives {
public:
    explicit UnseenDrives(const FileNames& names) : names_(names), elevated_(names.RunsElevated()) {}

    bool Refused(const std::string& item, Reporter& messages)
    {
        if (!elevated_)
            return false;
        const char letter = item.empty() ? '\0' : AsciiUpper(item[0]);
        if (item.size() < 2 || item[1] != ':' || letter < 'A' || letter > 'Z')
            return false;
        const auto [known, added] = seen_.try_emplace(letter, false);
        if (added)
            known->second = names_.DriveExists(letter);
        if (known->second)
            return false;
        WarnNaming(messages, kElevatedDriveSentence, item);
        return true;
    }

private:
    const FileNames& names_;
    bool elevated_;
    std::map<char, bool> seen_;   // letter -> whether the drive exists
};

// The items as the disk has them: in folder mode, whether an item named
// with the date folder's shape is a folder (a date folder is one). Nothing
// else is asked before the copies start.
std::vector<WildcardMatch> AsNamed(const std::vector<std::string>& items, const DatingRule& rule, const System& at)
{
    const DateShape shape(rule.pattern, at);
    std::vector<WildcardMatch> named;
    for (const std::string& item : items) {
        const bool asked = rule.dateFolder && shape.Matches(ExtractFileName(item));
        named.push_back(WildcardMatch{item, asked && IsDirectory(item, at.files)});
    }
    return named;
}

std::vector<std::string> NamesOf(const std::vector<std::string>& items, const std::vector<bool>& which,
                                 std::size_t from = 0)
{
    std::vector<std::string> named;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (which[i])
            named.push_back(ExtractFileName(items[i]));
    }
    return named;
}

} // namespace

void DateItems(const std::vector<std::string>& items, const DatingRule& rule, const System& at,
               const FileNames& names, const bool& stop)
{
    std::vector<std::string> once;
    std::set<std::string> seen;
    for (const std::string& item : items) {
        if (seen.insert(names.Folded(item)).second)
            once.push_back(item);
    }
    // Each item planned once: the meetings and the copy ask the same plan.
    std::vector<CopyPlan> plans;
    for (const std::string& item : once)
        plans.push_back(PlanItemCopy(item, rule, at));
    const std::vector<WildcardMatch> named = AsNamed(once, rule, at);
    std::vector<bool> earlier = EarlierCopiesInSelection(named, rule, at, names);
    // Its own date folder would be copied into itself.
    for (std::size_t i = 0; i < once.size(); ++i)
        earlier[i] = earlier[i] || (named[i].isFolder && plans[i].namedAsItsCopy);
    const std::vector<LeftOut> met = MeetingsLeftOut(once, plans, earlier, rule, at, names);
    std::vector<bool> toCopy(once.size());
    for (std::size_t i = 0; i < once.size(); ++i)
        toCopy[i] = !earlier[i];
    for (const LeftOut& each : met)
        toCopy[each.item] = false;
    // How many are to be copied from each item on.
    std::vector<std::size_t> left(once.size() + 1, 0);
    for (std::size_t i = once.size(); i-- > 0;)
        left[i] = left[i + 1] + (toCopy[i] ? 1 : 0);
    UnseenDrives drives(names);
    const RedirectedItems redirected(names);
    std::vector<std::string> notCopied;
    for (std::size_t i = 0; i < once.size(); ++i) {
        if (!toCopy[i] || drives.Refused(once[i], at.reporter) || redirected.Refused(once[i], at.reporter))
            continue;
        const ItemOutcome outcome = ProcessItem(once[i], plans[i], at);
        if (left[i + 1] == 0)
            break;
        // The shell's cancel may have been a "no" to one question: the
        // user says whether the rest goes on.
        if (stop || (outcome == ItemOutcome::Cancelled && !at.reporter.Ask(GoOnQuestion(left[i + 1]), kCaption))) {
            notCopied = NamesOf(once, toCopy, i + 1);
            break;
        }
    }
    if (!met.empty()) {
        std::vector<Meeting> meetings;
        for (const LeftOut& each : met)
            meetings.push_back(each.meeting);
        at.reporter.ShowMessage(MeetingMessage(meetings), kCaption, kMbOk | kMbIconWarning);
    }
    if (const std::vector<std::string> named = NamesOf(once, earlier); !named.empty())
        at.reporter.ShowMessage(NamesMessage(kEarlierCopiesSentence, named), kCaption, kMbOk | kMbIconWarning);
    if (!notCopied.empty())
        at.reporter.ShowMessage(NamesMessage(kNotCopiedSentence, notCopied), kCaption, kMbOk | kMbIconWarning);
}

void RunBatch(const std::vector<std::string>& arguments, const DatingRule& rule, const System& sys,
              FileNames& names, LongNameFinder& finder, const bool& stop)
{
    const BatchMoment moment(sys);
    const System& at = moment.Get();
    // A format that makes no name is said once, not once an item.
    if (RefuseUnusableFormat(rule, at, at.reporter))
        return;
    // Every wildcard first, so that no copy made on the way is taken for an
    // item.
    std::vector<std::string> expanded;
    for (const std::string& argument : arguments) {
        for (std::string& item : ExpandArgument(argument, rule, names, at))
            expanded.push_back(std::move(item));
    }
    CachingLongNameFinder cached(finder);
    std::vector<std::string> items;
    for (const std::string& argument : expanded) {
        if (auto path = ItemFromArgument(argument, names, cached, at.reporter))
            items.push_back(std::move(*path));
    }
    DateItems(items, rule, at, names, stop);
}
