#include "ItemDate.h"

#include <memory>

#include "DatedNames.h"
#include "Messages.h"
#include "PathLimits.h"

namespace {

// Whether the pattern names an era that the moment has none of: formatted
// with one more era before all others, its text changes.
bool ShowsMissingEra(const std::string& pattern, const DateTime& moment, const DateContext& ctx)
{
    const auto& eras = ctx.formatSettings.eras;
    if (eras.empty() || !(moment < DateTime{eras.front().startYear, eras.front().startMonth, eras.front().startDay}))
        return false;
    FormatSettings earlier = ctx.formatSettings;
    earlier.eras.insert(earlier.eras.begin(), Era{1, 1, 1, "?"});
    const FixedClock clock(moment);
    return MakeDateText(pattern, DateContext{clock, ctx.formatSettings}) !=
           MakeDateText(pattern, DateContext{clock, earlier});
}

// The item's moment and, for a folder, the walk that found it, which the
// copy's measure takes as it is.
struct ItemMoment {
    std::optional<DateTime> moment;
    std::shared_ptr<const WalkedFolder> walked;
};

ItemMoment MomentOf(const std::string& path, const System& sys)
{
    const std::optional<DateTime> own = sys.files.LastWriteTime(path);
    if (!own)
        return {};
    const std::uint32_t attributes = sys.files.FileAttributes(path);
    if (attributes == kInvalidFileAttributes || (attributes & kFileAttributeDirectory) == 0)
        return {own, nullptr};
    auto walked = std::make_shared<const WalkedFolder>(WalkFolder(path, true, sys));
    return {walked->newest && *own < *walked->newest ? walked->newest : own, walked};
}

ItemMoment ShowableMoment(const std::string& path, const DatingRule& rule, const System& sys)
{
    ItemMoment found = MomentOf(path, sys);
    if (found.moment && ShowsMissingEra(rule.pattern, *found.moment, sys))
        found.moment.reset();
    return found;
}

} // namespace

CopyPlan PlanItemCopy(const std::string& path, const DatingRule& rule, const System& sys)
{
    // Planned with today first: a root or a name the copy cannot take is
    // refused before anything is walked.
    CopyPlan today = PlanCopy(path, rule, sys);
    if (rule.source == DateBasis::Today || (today.Refused() && !today.namedAsItsCopy))
        return today;
    const ItemMoment found = ShowableMoment(path, rule, sys);
    if (!found.moment) {
        CopyPlan refused;
        refused.refusal = PathMessage(kUnreadableTimeSentence, path);
        return refused;
    }
    const FixedClock clock(*found.moment);
    CopyPlan plan = PlanCopy(path, rule, DateContext{clock, sys.formatSettings});
    plan.walked = found.walked;
    return plan;
}

bool IsItsOwnCopy(const std::string& path, bool isFolder, const DatingRule& rule, const System& sys)
{
    // Asked of the plan that the copy would follow, so the two never differ.
    return NamesItsOwnCopy(PlanItemCopy(path, rule, sys), isFolder, rule);
}
