#include "ItemNames.h"

#include "Messages.h"
#include "WinText.h"

std::wstring InvalidNameMessage(const std::wstring& item)
{
    // Shown with U+FFFD in place of each unpaired surrogate: the unit count,
    // and so the lines, stay those of the name.
    return Utf8ToWide(PathMessage(kInvalidNameSentence, WideToUtf8(item)));
}

std::optional<std::string> ItemPathOrRefuse(const std::wstring& item, HWND owner)
{
    if (auto path = WideToUtf8Exact(item))
        return path;
    RefuseInvalidName(item, owner);
    return std::nullopt;
}

void RefuseInvalidName(const std::wstring& item, HWND owner)
{
    MessageBoxW(owner, InvalidNameMessage(item).c_str(), Utf8ToWide(kCaption).c_str(), MB_OK | MB_ICONWARNING);
}
