#include "WinShell.h"

#include <shellapi.h>

#include "FindEntries.h"
#include "WinText.h"

std::uint32_t WinShell::FileAttributes(const std::string& path)
{
    return GetFileAttributesA(path.c_str());
}

bool WinShell::MakeDirectory(const std::string& path)
{
    return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

std::vector<FolderEntry> WinShell::ListFolder(const std::string& path)
{
    std::vector<FolderEntry> entries;
    for (const FoundEntry& found : FindEntries(AnsiToWide(path) + L"\\*")) {
        // A name the code page cannot hold cannot be measured in it either;
        // its "?" stand-in has the same length in UTF-16 units.
        const std::string name = WideToAnsiMarked(found.name);
        entries.push_back(FolderEntry{name, found.isFolder});
    }
    return entries;
}

int WinShell::FileOperation(const ShellRequest& request)
{
    SHFILEOPSTRUCTA op{};
    op.hwnd = owner_;
    op.wFunc = request.function;
    op.pFrom = request.from.c_str();
    op.pTo = request.to.c_str();
    op.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
    return SHFileOperationA(&op);
}

void WinShell::ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags)
{
    MessageBoxW(owner_, Utf8ToWide(textUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(), flags);
}
