#include "CopyPlan.h"

#include "DatedNames.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathParts.h"
#include "uPath.h"

namespace {

CopyPlan Refusal(std::string message)
{
    CopyPlan plan;
    plan.refusal = std::move(message);
    return plan;
}

} // namespace

CopyPlan PlanCopy(const std::string& path, const DatingRule& rule, const DateContext& ctx)
{
    // A drive or a share has no beside to copy to, and listing it to
    // measure it would take all day.
    if (IsRoot(path))
        return Refusal(PathMessage(kRootSentence, path));
    // The ordinary path drops a closing dot or blank: the shell would copy
    // another item, or make a copy that no ordinary path reaches.
    const std::string name = ExtractFileName(path);
    if (EndsInDotOrBlank(name))
        return Refusal(PathMessage(kTrailingDotSentence, path));
    const std::string beside = ExtractFilePath(path);
    CopyPlan plan;
    if (rule.dateFolder) {
        const std::string folderName = MakeFolderName(rule.pattern, ctx);
        plan.dateFolder = beside + folderName;
        plan.destination = plan.dateFolder + "\\" + name;
        plan.namedAsItsCopy = name == folderName;
        return plan;
    }
    const std::string datedName = MakeDatedName(path, rule.pattern, rule.place, ctx);
    if (datedName == name) {
        plan = Refusal(SameNameMessage(datedName));
        plan.namedAsItsCopy = true;
        return plan;
    }
    if (!IsUsableName(datedName))
        return Refusal(PathMessage(kUnusableNameSentence, datedName));
    plan.destination = beside + datedName;
    return plan;
}

bool NamesItsOwnCopy(const CopyPlan& plan, bool isFolder, const DatingRule& rule)
{
    return plan.namedAsItsCopy && (isFolder || !rule.dateFolder);
}

bool IsTodaysCopy(const std::string& path, bool isFolder, const DatingRule& rule, const DateContext& ctx)
{
    return NamesItsOwnCopy(PlanCopy(path, rule, ctx), isFolder, rule);
}
