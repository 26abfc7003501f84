#include "VolumeSkips.h"

#include <windows.h>

#include "TestSystem.h"
#include "WinText.h"

std::string ShortNamesMissing(const std::wstring& folder)
{
    std::wstring base = folder;
    if (!base.empty() && base.back() != L'\\')
        base += L'\\';
    // Longer than 8.3 and with a blank: a volume that makes aliases gives
    // this one an alias of its own.
    const std::wstring probe = base + L"a long name to see its alias.probe";
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "cannot make a file in " + WideToUtf8(folder) + " to see whether its volume makes 8.3 names";
    CloseHandle(file);
    std::wstring alias(1024, L'\0');
    alias.resize(GetShortPathNameW(probe.c_str(), alias.data(), static_cast<DWORD>(alias.size())));
    DeleteFileW(probe.c_str());
    if (alias.empty() || alias == probe)
        return "the volume of " + WideToUtf8(folder) + " makes no 8.3 names (fsutil 8dot3name query), which this "
               "test needs";
    return {};
}

std::string WineLinksLoseTheModulePath()
{
    if (!RunsUnderWine())
        return {};
    std::wstring module(32768, L'\0');
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, module.c_str(), -1, nullptr, 0, nullptr, &lost);
    if (!lost)
        return {};
    return "Wine's link object keeps a shortcut's target in the ANSI code page (" + std::to_string(GetACP()) +
           ") alone, which cannot write this program's path " + WideToUtf8(module) +
           " (Wine's limit, not Windows')";
}
