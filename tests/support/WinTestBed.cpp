#include "WinTestBed.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Every temporary folder of a test run lies in one of the run's own, so that
// a run that is stopped leaves that one folder behind at most.
class RunFolder {
public:
    RunFolder()
    {
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, base);
        path_ = std::wstring(base) + L"tomelo-tests-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~RunFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path_), ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

const std::wstring& RunFolderPath()
{
    static const RunFolder folder;
    return folder.Path();
}

} // namespace

TempFolder::TempFolder()
{
    static unsigned counter = 0;
    for (;;) {
        wide_ = RunFolderPath() + std::to_wstring(++counter) + L"\\";
        if (CreateDirectoryW(wide_.c_str(), nullptr))
            break;
        // No temporary folder at all: every test would fail, none should hang.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            std::fprintf(stderr, "cannot make a temporary folder in %ls (error %lu)\n", RunFolderPath().c_str(),
                         GetLastError());
            std::abort();
        }
    }
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(wide_), ignored);
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path)
{
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring PathMessageW(const char* sentence, const std::wstring& path)
{
    return Utf8ToWide(PathMessage(sentence, WideToUtf8(path)));
}
