#include "ModulePath.h"

#include <windows.h>

#include "WinText.h"

std::string ModuleFileNameAnsi()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return AnsiPathOrAlias(path);
}

std::string AnsiPathOrAlias(const std::wstring& path)
{
    if (auto ansi = WideToAnsi(path))
        return *ansi;
    std::wstring shortPath(path.size() + 1, L'\0');
    const DWORD n = GetShortPathNameW(path.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
    shortPath.resize(n < shortPath.size() ? n : 0);
    return WideToAnsi(shortPath).value_or(std::string());
}
