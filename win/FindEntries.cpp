#include "FindEntries.h"

#include <windows.h>

#include "FindHandle.h"

std::vector<FoundEntry> FindEntries(const std::wstring& pattern)
{
    std::vector<FoundEntry> entries;
    WIN32_FIND_DATAW record;
    FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &record, FindExSearchNameMatch, nullptr, 0));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return entries;
    do {
        if (IsDotEntry(record.cFileName))
            continue;
        const DWORD attributes = record.dwFileAttributes;
        const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
        const bool hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entries.push_back(FoundEntry{record.cFileName, folder, hidden});
    } while (FindNextFileW(search.Get(), &record));
    return entries;
}
