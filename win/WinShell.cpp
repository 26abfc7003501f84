#include "WinShell.h"

#include "FindHandle.h"

#include <shellapi.h>

#include "FindEntries.h"
#include "WinText.h"

std::uint32_t WinShell::FileAttributes(const std::string& path)
{
    return GetFileAttributesW(Utf8ToWide(path).c_str());
}

bool WinShell::MakeDirectory(const std::string& path)
{
    return CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr) != FALSE;
}

bool WinShell::RemoveEmptyFolder(const std::string& path)
{
    // RemoveDirectoryW removes nothing but an empty folder.
    return RemoveDirectoryW(Utf8ToWide(path).c_str()) != FALSE;
}

std::vector<FolderEntry> WinShell::ListFolder(const std::string& path)
{
    std::vector<FolderEntry> entries;
    for (const FoundEntry& found : FindEntries(Utf8ToWide(path) + L"\\*")) {
        // Only measured: U+FFFD takes the unit of a lone surrogate.
        entries.push_back(FolderEntry{WideToUtf8(found.name), found.isFolder});
    }
    return entries;
}

bool WinShell::CanReadFolder(const std::string& path)
{
    WIN32_FIND_DATAW record;
    const FindHandle search(FindFirstFileExW((Utf8ToWide(path) + L"\\*").c_str(), FindExInfoBasic, &record,
                                             FindExSearchNameMatch, nullptr, 0));
    return search.Get() != INVALID_HANDLE_VALUE || GetLastError() == ERROR_FILE_NOT_FOUND;
}

ShellResult WinShell::FileOperation(const ShellRequest& request)
{
    // The lists convert whole, their zero separators included.
    const std::wstring from = Utf8ToWide(request.from);
    const std::wstring to = Utf8ToWide(request.to);
    SHFILEOPSTRUCTW op{};
    op.hwnd = owner_;
    op.wFunc = request.function;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
    const int code = SHFileOperationW(&op);
    return ShellResult{code, op.fAnyOperationsAborted != FALSE};
}

void WinShell::ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags)
{
    MessageBoxW(owner_, Utf8ToWide(textUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(), flags);
}
