#include "TestSystem.h"

#include <atomic>
#include <cstdlib>

namespace {

using WineGetVersion = const char*(__cdecl*)();

WineGetVersion WineVersionExport()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll ? reinterpret_cast<WineGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")))
                 : nullptr;
}

const char* SystemKind(UINT codePage)
{
    switch (codePage) {
    case 932: return " (a Japanese Windows)";
    case 1252: return " (a Western Windows)";
    case CP_UTF8: return " (UTF-8, from Windows 10 1903 on where the manifest asks for it)";
    default: return "";
    }
}

// -1: not faked; 0 or 1: what RunsUnderWine() gives.
std::atomic<int> fakedWine{-1};

} // namespace

bool RunsUnderWine()
{
    if (fakedWine >= 0)
        return fakedWine == 1;
    return WineVersionExport() != nullptr;
}

RunsUnderWineFaked::RunsUnderWineFaked(bool wine) : previous_(fakedWine)
{
    fakedWine = wine ? 1 : 0;
}

RunsUnderWineFaked::~RunsUnderWineFaked()
{
    fakedWine = previous_;
}

std::string WineVersion()
{
    const WineGetVersion get = WineVersionExport();
    return get ? get() : "";
}

std::string CodePageMismatch(UINT needed)
{
    const UINT here = GetACP();
    if (here == needed)
        return {};
    return "needs the system code page " + std::to_string(needed) + SystemKind(needed) + "; this system's is " +
           std::to_string(here);
}

bool WinePrefixPromises(UINT codePage)
{
    if (!RunsUnderWine())
        return false;
    if (codePage == CP_UTF8)
        return true;
    const char* system = std::getenv("TOMELO_WINE_SYSTEM");
    const bool western = system && std::string(system).rfind("western", 0) == 0;
    return codePage == (western ? 1252u : 932u);
}

std::string MyFoldersRefused()
{
    if (RunsUnderWine())
        return {};
    const char* allowed = std::getenv("TOMELO_TESTS_USE_MY_FOLDERS");
    if (allowed && std::string(allowed) == "1")
        return {};
    return "writes shortcuts into your own Desktop and Send To folders: set TOMELO_TESTS_USE_MY_FOLDERS=1 to allow "
           "it (on a throwaway machine)";
}
