#include "ItemNames.h"

#include "WinText.h"

std::wstring InvalidNameMessage(const std::wstring& item)
{
    return L"\"" + WithoutUnpairedSurrogates(item) +
           L"\" の名前には Unicode として正しくない文字が含まれているため、コピーを作成できませんでした。";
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
    MessageBoxW(owner, InvalidNameMessage(item).c_str(), L"トメロ", MB_OK | MB_ICONWARNING);
}
