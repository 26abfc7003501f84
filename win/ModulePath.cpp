#include "ModulePath.h"

#include <windows.h>

#include "WinText.h"

std::wstring ModuleFileNameWide()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::optional<std::wstring> ShortPathName(const std::wstring& path)
{
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring shortPath(size, L'\0');
    const DWORD n = GetShortPathNameW(path.c_str(), shortPath.data(), size);
    if (n == 0 || n >= size)
        return std::nullopt;
    shortPath.resize(n);
    return shortPath;
}

std::optional<std::string> ExactModulePath(const std::wstring& modulePath, const ShortPathOf& shortPathOf)
{
    if (auto exact = WideToUtf8Exact(modulePath))
        return exact;
    // A name with an unpaired surrogate has no UTF-8 form; U+FFFD in its
    // place would name another file. The short form of the folder names the
    // same one and keeps the program's own name.
    const size_t split = modulePath.rfind(L'\\');
    if (split != std::wstring::npos && split > 0) {
        const std::wstring name = modulePath.substr(split + 1);
        if (auto exactName = WideToUtf8Exact(name)) {
            if (auto folder = shortPathOf(modulePath.substr(0, split)); folder && !folder->empty()) {
                if (auto exactFolder = WideToUtf8Exact(*folder))
                    return *exactFolder + "\\" + *exactName;
            }
            return std::nullopt;
        }
    }
    // The program's own name is the one that has no UTF-8 form.
    if (auto whole = shortPathOf(modulePath); whole && !whole->empty())
        return WideToUtf8Exact(*whole);
    return std::nullopt;
}
