#include "FormatVerdicts.h"

#include "DatedNames.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathLimits.h"
#include "Utf8.h"

std::string WindowFormatRefusal(const std::string& pattern, const DateContext& ctx)
{
    const std::string dateText = MakeDateText(pattern, ctx);
    // "..", "NUL" or an empty text would put a copy somewhere else, or
    // nowhere.
    if (!IsUsableName(dateText))
        return UnusableDateTextMessage(dateText);
    // Every copy would be refused as too long.
    if (Utf16Length(dateText) > kMaxNameUnits)
        return DateTextTooLongMessage();
    return {};
}

bool BatchCanUse(const DatingRule& rule, const DateContext& ctx)
{
    return rule.dateFolder ? IsUsableName(MakeFolderName(rule.pattern, ctx))
                           : !HoldsForbiddenCharacter(MakeDateText(rule.pattern, ctx));
}

bool RefuseUnusableFormat(const DatingRule& rule, const DateContext& ctx, Reporter& messages)
{
    if (BatchCanUse(rule, ctx))
        return false;
    WarnNaming(messages, kUnusableFormatSentence, rule.pattern);
    return true;
}
