#include "WinFileNames.h"

#include <windows.h>
#include <shlwapi.h>

#include "FindEntries.h"
#include "KernelHandle.h"
#include "Wildcards.h"
#include "WinText.h"

std::string WinFileNames::FullPath(const std::string& path)
{
    const std::wstring wide = Utf8ToWide(path);
    // One call for the paths that fit MAX_PATH, a second for longer ones.
    std::wstring full(MAX_PATH, L'\0');
    DWORD n = GetFullPathNameW(wide.c_str(), MAX_PATH, full.data(), nullptr);
    if (n >= MAX_PATH) {
        full.resize(n);
        n = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
        if (n >= full.size())
            return path;
    }
    if (n == 0)
        return path;
    full.resize(n);
    return WideToUtf8(full);
}

std::vector<MatchedEntry> WinFileNames::Matching(const std::string& folder, const std::string& pattern)
{
    // The whole folder is listed and the pattern applied here, so that the
    // search reads nothing into a closing dot and no match comes through a
    // short alias.
    const std::wstring wildcard = Utf8ToWide(pattern);
    std::vector<MatchedEntry> matches;
    for (const FoundEntry& entry : FindEntries(Utf8ToWide(folder) + L"*")) {
        if (!MatchesWildcard(wildcard, entry.name))
            continue;
        const auto exact = WideToUtf8Exact(entry.name);
        matches.push_back(MatchedEntry{exact ? *exact : WideToUtf8(entry.name), entry.isFolder, entry.hidden,
                                     exact.has_value()});
    }
    return matches;
}

std::string WinFileNames::Folded(std::string_view name) const
{
    std::wstring wide = Utf8ToWide(std::string(name));
    if (!wide.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.c_str(), static_cast<int>(wide.size()),
                      wide.data(), static_cast<int>(wide.size()), nullptr, nullptr, 0);
    return WideToUtf8(wide);
}

bool WinFileNames::DriveExists(char letter) const
{
    const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
    return GetDriveTypeW(root) != DRIVE_NO_ROOT_DIR;
}

bool WinFileNames::RunsElevated() const
{
    KernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

bool WinFileNames::RunsRedirected() const
{
    // A 32-bit process on 64-bit Windows (x64 or ARM64) runs under WOW64,
    // whose file system redirector sends System32 elsewhere.
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

std::string WinFileNames::WindowsFolder() const
{
    // The system's own, which the redirector goes by: under Terminal
    // Services GetWindowsDirectoryW gives a folder of the user's.
    std::wstring folder(MAX_PATH, L'\0');
    UINT n = GetSystemWindowsDirectoryW(folder.data(), MAX_PATH);
    if (n >= MAX_PATH) {
        folder.resize(n);
        n = GetSystemWindowsDirectoryW(folder.data(), n);
    }
    if (n == 0 || n >= folder.size())
        return {};
    folder.resize(n);
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return WideToUtf8(folder);
}

int WinFileNames::ExplorerOrder(std::string_view a, std::string_view b) const
{
    return StrCmpLogicalW(Utf8ToWide(std::string(a)).c_str(), Utf8ToWide(std::string(b)).c_str());
}
