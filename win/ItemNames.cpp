#include "ItemNames.h"

#include "Messages.h"
#include "WinText.h"

std::optional<std::string> ItemPathOrRefuse(const std::wstring& item, Reporter& messages)
{
    if (auto path = WideToUtf8Exact(item))
        return path;
    RefuseInvalidName(item, messages);
    return std::nullopt;
}

void RefuseInvalidName(const std::wstring& item, Reporter& messages)
{
    // Shown with U+FFFD in place of each unpaired surrogate: the unit count,
    // and so the lines, stay those of the name.
    WarnNaming(messages, kInvalidNameSentence, WideToUtf8(item));
}
