// Lists what test programs could have left on this PC, as a program of the
// user's session sees it: drive letters that lead into a test run's folder
// (QueryDosDevice: under Wine the mappings that the prefix's wineserver
// holds, not the links of its dosdevices folder), the runs' folders in the
// temporary folder, and shortcuts moved aside in the Desktop and Send To
// folders. One line each; nothing when nothing is left.
// scripts/test-kit-script.sh compares its lists before and after a run.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FindHandle.h"
#include "KitText.h"
#include "LeftBehind.h"

namespace {

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
}

void Matching(const std::wstring& folder, const std::wstring& pattern, const char* label)
{
    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW((folder + pattern).c_str(), &found));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return;
    do
        Say(std::string(label) + " " + Narrow(folder + found.cFileName));
    while (FindNextFileW(search.Get(), &found));
}

} // namespace

int main()
{
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        const std::wstring drive{letter, L':'};
        std::vector<wchar_t> targets(65536, L'\0');
        if (!QueryDosDeviceW(drive.c_str(), targets.data(), static_cast<DWORD>(targets.size())))
            continue;
        for (const wchar_t* t = targets.data(); *t; t += wcslen(t) + 1) {
            if (wcsstr(t, kRunFolderPrefix))
                Say("drive letter " + Narrow(drive) + " " + Narrow(t));
        }
    }
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    Matching(temp, std::wstring(kRunFolderPrefix) + L"*", "folder");
    for (const int csidl : {CSIDL_DESKTOPDIRECTORY, CSIDL_SENDTO}) {
        wchar_t folder[MAX_PATH] = {};
        if (SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder)))
            Matching(std::wstring(folder) + L"\\", std::wstring(L"*") + kKeptAsideSuffix, "kept aside");
    }
    return 0;
}
