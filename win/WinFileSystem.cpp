#include "WinFileSystem.h"

#include <windows.h>

#include "FindEntries.h"
#include "FindHandle.h"
#include "KernelHandle.h"
#include "WinText.h"

namespace {

// Where path leads: opened without FILE_FLAG_OPEN_REPARSE_POINT, a link
// opens what it leads to (FILE_FLAG_BACKUP_SEMANTICS opens a folder at
// all), and the handle's final path names that. Empty when it cannot be
// opened.
std::string FinalPathOf(const std::wstring& path)
{
    const KernelHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n >= final.size()) {
        // Too small: n is the size needed, its closing zero included.
        final.resize(n);
        n = GetFinalPathNameByHandleW(file.Get(), final.data(), n, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (n == 0 || n >= final.size())
        return {};
    final.resize(n);
    // Written as the walk's paths are: C:\... for \\?\C:\..., and
    // \\server\share\... for \\?\UNC\server\share\....
    if (final.starts_with(L"\\\\?\\UNC\\"))
        final.replace(0, 8, L"\\\\");
    else if (final.starts_with(L"\\\\?\\"))
        final.erase(0, 4);
    return WideToUtf8(final);
}

} // namespace

std::uint32_t WinFileSystem::FileAttributes(const std::string& path)
{
    return GetFileAttributesW(Utf8ToWide(path).c_str());
}

bool WinFileSystem::MakeDirectory(const std::string& path)
{
    return CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr) != FALSE;
}

bool WinFileSystem::RemoveEmptyFolder(const std::string& path)
{
    // RemoveDirectoryW removes nothing but an empty folder.
    return RemoveDirectoryW(Utf8ToWide(path).c_str()) != FALSE;
}

void WinFileSystem::ListFolder(const std::string& path, const EntryVisitor& visit)
{
    const std::wstring folder = Utf8ToWide(path) + L"\\";
    VisitEntries(folder + L"*", [&](const FoundEntry& found) {
        // Only measured: U+FFFD takes the unit of a lone surrogate.
        FolderEntry entry{WideToUtf8(found.name), found.isDirectory};
        if (found.isLink) {
            // The shell's copy follows it; one that leads nowhere it cannot.
            entry.isLink = true;
            entry.target = FinalPathOf(folder + found.name);
            entry.isFolder = !entry.target.empty();
        }
        return visit(entry);
    });
}

bool WinFileSystem::CanReadFolder(const std::string& path)
{
    WIN32_FIND_DATAW record;
    const FindHandle search(FindFirstFileExW((Utf8ToWide(path) + L"\\*").c_str(), FindExInfoBasic, &record,
                                             FindExSearchNameMatch, nullptr, 0));
    return search.Get() != INVALID_HANDLE_VALUE || GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::string WinFileSystem::FinalPath(const std::string& path)
{
    return FinalPathOf(Utf8ToWide(path));
}

std::optional<DateTime> WinFileSystem::LastWriteTime(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Utf8ToWide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    const FILETIME& written = data.ftLastWriteTime;
    if (written.dwLowDateTime == 0 && written.dwHighDateTime == 0)
        return std::nullopt;
    // Through UTC with the zone's rule for that moment: FileTimeToLocalFileTime
    // would apply today's daylight saving to a time of another season.
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&written, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return std::nullopt;
    return DateTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
                    local.wMilliseconds};
}
