#include "ItemDate.h"

#include <set>
#include <tuple>

#include "AsciiCase.h"
#include "DatedNames.h"
#include "Messages.h"
#include "PathLimits.h"
#include "Utf8.h"

namespace {

bool Later(const DateTime& a, const DateTime& b)
{
    const auto key = [](const DateTime& t) {
        return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
    };
    return key(a) > key(b);
}

// The tree as the shell's copy takes it: depth first, links to folders
// followed, each folder a link leads to walked once so that crossing links
// end. The entries whose time cannot be read add nothing.
class NewestWalk {
public:
    NewestWalk(DateTime start, const System& sys) : newest(start), sys_(sys) {}

    void Walk(const std::string& folder)
    {
        sys_.copier.WhileMeasuring();
        sys_.files.ListFolder(folder, [&](const FolderEntry& entry) {
            sys_.copier.WhileMeasuring();
            const std::string path = folder + "\\" + entry.name;
            if (const auto written = sys_.files.LastWriteTime(path); written && Later(*written, newest))
                newest = *written;
            // A folder too deep to list is the measure's to refuse.
            if (entry.isFolder && (!entry.isLink || walked_.insert(AsciiLowered(entry.target)).second) &&
                Utf16Length(path) < kMaxListedFolderUnits)
                Walk(path);
            return true;
        });
    }

    DateTime newest;

private:
    const System& sys_;
    std::set<std::string> walked_;
};

// Whether the pattern names an era that the moment has none of: formatted
// with one more era before all others, its text changes.
bool ShowsMissingEra(const std::string& pattern, const DateTime& moment, const DateContext& ctx)
{
    const auto& eras = ctx.formatSettings.eras;
    if (eras.empty() || !Later(DateTime{eras.front().startYear, eras.front().startMonth, eras.front().startDay}, moment))
        return false;
    FormatSettings earlier = ctx.formatSettings;
    earlier.eras.insert(earlier.eras.begin(), Era{1, 1, 1, "?"});
    const FixedClock clock(moment);
    return MakeDateText(pattern, DateContext{clock, ctx.formatSettings}) !=
           MakeDateText(pattern, DateContext{clock, earlier});
}

std::optional<DateTime> ShowableMoment(const std::string& path, const DatingRule& rule, const System& sys)
{
    const std::optional<DateTime> moment = NewestWriteTime(path, sys);
    if (!moment || ShowsMissingEra(rule.pattern, *moment, sys))
        return std::nullopt;
    return moment;
}

} // namespace

std::optional<DateTime> NewestWriteTime(const std::string& path, const System& sys)
{
    const std::optional<DateTime> own = sys.files.LastWriteTime(path);
    if (!own)
        return std::nullopt;
    const std::uint32_t attributes = sys.files.FileAttributes(path);
    if (attributes == kInvalidFileAttributes || (attributes & kFileAttributeDirectory) == 0)
        return own;
    NewestWalk walk(*own, sys);
    walk.Walk(path);
    sys.copier.MeasuringDone();
    return walk.newest;
}

CopyPlan PlanItemCopy(const std::string& path, const DatingRule& rule, const System& sys)
{
    // Planned with today first: a root or a name the copy cannot take is
    // refused before anything is walked.
    CopyPlan today = PlanCopy(path, rule, sys);
    if (rule.source == DateBasis::Today || (today.Refused() && !today.namedAsItsCopy))
        return today;
    const std::optional<DateTime> moment = ShowableMoment(path, rule, sys);
    if (!moment) {
        CopyPlan refused;
        refused.refusal = PathMessage(kUnreadableTimeSentence, path);
        return refused;
    }
    const FixedClock clock(*moment);
    return PlanCopy(path, rule, DateContext{clock, sys.formatSettings});
}

bool IsItsOwnCopy(const std::string& path, bool isFolder, const DatingRule& rule, const System& sys)
{
    if (rule.source == DateBasis::Today)
        return IsTodaysCopy(path, isFolder, rule, sys);
    const std::optional<DateTime> moment = ShowableMoment(path, rule, sys);
    if (!moment)
        return false;
    const FixedClock clock(*moment);
    return IsTodaysCopy(path, isFolder, rule, DateContext{clock, sys.formatSettings});
}
