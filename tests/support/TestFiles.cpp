#include "TestFiles.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

std::filesystem::path TestProgramFolder()
{
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path).parent_path();
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

std::filesystem::path BesideTestProgram(const char* name)
{
    return TestProgramFolder() / name;
}
