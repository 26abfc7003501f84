#include "WinFolderLister.h"

#include <windows.h>

#include "FindHandle.h"
#include "WinText.h"

std::optional<std::vector<ListedName>> WinFolderLister::List(const std::string& folder, std::size_t limit)
{
    // The standard level: the basic one leaves the 8.3 aliases out.
    WIN32_FIND_DATAW record;
    const FindHandle search(FindFirstFileExW((Utf8ToWide(folder) + L"*").c_str(), FindExInfoStandard, &record,
                                             FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::vector<ListedName> entries;
    do {
        if (IsDotEntry(record.cFileName))
            continue;
        if (entries.size() == limit)
            return std::nullopt;
        entries.push_back(ListedName{WideToUtf8Exact(record.cFileName),
                                     WideToUtf8Exact(record.cAlternateFileName).value_or(std::string())});
    } while (FindNextFileW(search.Get(), &record));
    return GetLastError() == ERROR_NO_MORE_FILES ? std::optional(std::move(entries)) : std::nullopt;
}

std::string WinFolderLister::Folded(const std::string& name)
{
    std::wstring wide = Utf8ToWide(name);
    if (!wide.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), static_cast<int>(wide.size()), wide.data(),
                      static_cast<int>(wide.size()), nullptr, nullptr, 0);
    return WideToUtf8(wide);
}

bool WinFolderLister::SameName(const std::string& a, const std::string& b)
{
    return SameIgnoringCase(a, b);
}
