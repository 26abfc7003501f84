#include "ItemNames.h"

#include "WinText.h"

std::wstring UnrepresentableNameMessage(const std::wstring& item)
{
    return L"\"" + item + L"\" の名前には、この Windows の文字コードで表せない文字が含まれているため、"
                          L"コピーを作成できませんでした。";
}

std::optional<std::string> ItemPathOrRefuse(const std::wstring& item, HWND owner)
{
    if (auto path = WideToAnsi(item))
        return path;
    RefuseUnrepresentableName(item, owner);
    return std::nullopt;
}

void RefuseUnrepresentableName(const std::wstring& item, HWND owner)
{
    MessageBoxW(owner, UnrepresentableNameMessage(item).c_str(), L"トメロ", MB_OK | MB_ICONWARNING);
}
