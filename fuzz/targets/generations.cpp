// What a wildcard leaves out, and the names Windows' ordinary paths read as
// something else, for any pattern, date, name and path.
#include <cctype>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Quiet.h"
#include "DateShape.h"
#include "FileNames.h"
#include "Generations.h"
#include "ItemDate.h"
#include "Messages.h"
#include "DatedNames.h"
#include "NameRules.h"
#include "PathParts.h"
#include "Settings.h"
#include "uPath.h"

namespace {

std::string NonDigits(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c < '0' || c > '9')
            out.push_back(c);
    }
    return out;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Names as they are: the checks below hold whatever folds them.
class ExactNames final : public FileNames {
public:
    std::string FullPath(const std::string& path) override { return path; }
    std::vector<MatchedEntry> Matching(const std::string&, const std::string&) override { return {}; }
    std::string Folded(std::string_view name) const override { return std::string(name); }
    bool DriveExists(char) const override { return true; }
    bool RunsElevated() const override { return false; }
    bool RunsRedirected() const override { return false; }
    std::string WindowsFolder() const override { return "C:\\Windows"; }
    int ExplorerOrder(std::string_view a, std::string_view b) const override { return a.compare(b); }
};

bool SamePlan(const CopyPlan& a, const CopyPlan& b)
{
    return a.destination == b.destination && a.dateFolder == b.dateFolder && a.refusal == b.refusal &&
           a.namedAsItsCopy == b.namedAsItsCopy;
}

// The item's own time dates the plan as a batch at that moment would; an
// item without a time is refused once the path itself is plannable.
void CheckItemsOwnDate(const std::string& path, DatingRule rule, const DateContext& today,
                       const std::optional<DateTime>& written)
{
    fuzz::NoFiles files;
    files.written = written;
    fuzz::NoCopier copier;
    fuzz::NoReporter reporter;
    fuzz::NoProfiles profiles;
    const System sys{{today.clock, today.formatSettings}, files, copier, reporter, profiles, {}};
    rule.source = DateBasis::Today;
    FUZZ_CHECK(SamePlan(PlanItemCopy(path, rule, sys), PlanCopy(path, rule, today)));
    rule.source = DateBasis::Modified;
    const CopyPlan own = PlanItemCopy(path, rule, sys);
    const CopyPlan byToday = PlanCopy(path, rule, today);
    if (byToday.Refused() && !byToday.namedAsItsCopy) {
        FUZZ_CHECK(SamePlan(own, byToday));
    } else if (!written) {
        FUZZ_CHECK(own.refusal == PathMessage(kUnreadableTimeSentence, path) && own.destination.empty());
    } else if (own.refusal != PathMessage(kUnreadableTimeSentence, path)) {
        const FixedClock then(*written);
        FUZZ_CHECK(SamePlan(own, PlanCopy(path, rule, DateContext{then, today.formatSettings})));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FormatSettings fs = fuzz::TestFormatSettings();

    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    const FixedClock clock(fuzz::ValidDate(in));
    const DateContext ctx{clock, fs};
    const DateTime written = fuzz::ValidDate(in);
    const std::string name = in.Line();
    const std::string other = in.Line();
    const std::string pattern = in.Rest();

    // Today's date text has its own shape, and where no name changes it, a
    // name of that shape has its characters between the digit runs.
    const std::string d = MakeDateText(pattern, ctx);
    const DateShape shape(pattern, ctx);
    FUZZ_CHECK(shape.Matches(d));
    if (!shape.HoldsName() && shape.Matches(name))
        FUZZ_CHECK(NonDigits(name) == NonDigits(d));

    // A usable name holds nothing that makes it another.
    if (IsUsableName(name))
        FUZZ_CHECK(!name.empty() && !HoldsForbiddenCharacter(name) && !EndsInDotOrBlank(name) &&
                   !IsReservedDeviceName(name) && name != "." && name != "..");

    // The ordinary form drops the prefix alone (a bare drive gains its
    // backslash); a path without one stays itself, and one of the device
    // namespace has an ordinary form only behind \\?\ before a drive or a
    // share.
    const OrdinaryPath found = OrdinaryFormOf(name);
    if (!IsDevicePath(name)) {
        FUZZ_CHECK(found.form == PathForm::Ordinary && found.path == name);
    } else if (found.form == PathForm::Ordinary || found.form == PathForm::Root) {
        FUZZ_CHECK(StartsWith(name, "\\\\?\\"));
        const auto lower = [&](std::size_t i) { return std::tolower(static_cast<unsigned char>(name[i])); };
        if (name.size() >= 8 && lower(4) == 'u' && lower(5) == 'n' && lower(6) == 'c' && name[7] == '\\')
            FUZZ_CHECK(found.path == "\\\\" + name.substr(8));
        else
            FUZZ_CHECK(found.path == name.substr(4) || found.path == name.substr(4) + "\\");
        FUZZ_CHECK((found.form == PathForm::Root) == IsRoot(found.path));
        FUZZ_CHECK(OrdinaryForm(name) == found.path);
    } else {
        FUZZ_CHECK(found.path.empty() && !OrdinaryForm(name));
    }

    // Never is a file left out in folder mode; of two matches only one can
    // be the other's generation. A folder holds no two entries of one name:
    // where a date text can be empty ("gg" before the first era), a name
    // is its own dated name.
    const DatingRule rule{(mode & 1) != 0, DatePlaceOf((mode >> 1) & 1), pattern};
    const std::vector<WildcardMatch> matches = {{"C:\\w\\" + name, (mode & 4) != 0}, {"C:\\w\\" + other, false}};
    const ExactNames names;
    const std::vector<bool> earlier = EarlierGenerations(matches, rule, ctx, names);
    FUZZ_CHECK(earlier.size() == matches.size());
    if (names.Folded(ExtractFileName(matches[0].path)) != names.Folded(ExtractFileName(matches[1].path)))
        FUZZ_CHECK(!(earlier[0] && earlier[1]));
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (rule.dateFolder)
            FUZZ_CHECK(!earlier[i] || matches[i].isFolder);
    }

    CheckItemsOwnDate(matches[0].path, rule, ctx, (mode & 8) != 0 ? std::nullopt : std::optional(written));
    return 0;
}
