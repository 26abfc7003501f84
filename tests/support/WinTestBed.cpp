#include "WinTestBed.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "FindHandle.h"

namespace {

// A folder and everything in it, through "\\?\" so that paths past
// MAX_PATH are reached too: the standard library's remove_all cannot reach
// them, and under Wine it was seen to loop for ever on such a tree (its
// listing of a folder it could not open gave a name from an earlier one).
// A link to a folder is removed, never followed.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW record;
    // Closed before the folder itself is removed.
    if (const FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &record)); search.Get() != INVALID_HANDLE_VALUE) {
        do {
            if (IsDotEntry(record.cFileName))
                continue;
            const std::wstring path = folder + L"\\" + record.cFileName;
            const DWORD attributes = record.dwFileAttributes;
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                RemoveTree(path);
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(path.c_str());
                else
                    DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search.Get(), &record));
    }
    RemoveDirectoryW(folder.c_str());
}

// The folder, given with its closing separator, in the form that reaches
// every path under it.
std::wstring VerbatimFolder(std::wstring folder)
{
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder.starts_with(L"\\\\?\\") ? folder : L"\\\\?\\" + folder;
}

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
    ~RunFolder() { RemoveTree(VerbatimFolder(path_)); }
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
    RemoveTree(VerbatimFolder(wide_));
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
