#include "ModulePath.h"

#include <windows.h>

#include "WinText.h"

std::string ModuleFileNameUtf8()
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
    return WideToUtf8(path);
}
