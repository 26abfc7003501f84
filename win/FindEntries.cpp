#include "FindEntries.h"

#include <windows.h>

#include "FindHandle.h"

void VisitEntries(const std::wstring& pattern, const std::function<bool(const FoundEntry&)>& visit)
{
    WIN32_FIND_DATAW record;
    FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &record, FindExSearchNameMatch, nullptr, 0));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return;
    do {
        if (IsDotEntry(record.cFileName))
            continue;
        const DWORD attributes = record.dwFileAttributes;
        const bool directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool reparse = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        const bool hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        // The tag is in dwReserved0 where the reparse attribute is set. Other
        // tags (a cloud file's placeholder) leave the folder its own contents.
        const DWORD tag = reparse ? record.dwReserved0 : 0;
        const bool link = directory && reparse && (tag == 0 || IsReparseTagNameSurrogate(tag));
        if (!visit(FoundEntry{record.cFileName, directory && !reparse, hidden, directory, link}))
            return;
    } while (FindNextFileW(search.Get(), &record));
}

std::vector<FoundEntry> FindEntries(const std::wstring& pattern)
{
    std::vector<FoundEntry> entries;
    VisitEntries(pattern, [&](const FoundEntry& entry) {
        entries.push_back(entry);
        return true;
    });
    return entries;
}
