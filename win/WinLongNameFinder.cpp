#include "WinLongNameFinder.h"

#include <windows.h>

#include "WinText.h"

LongName WinLongNameFinder::Find(const std::string& path)
{
    WIN32_FIND_DATAW record;
    HANDLE handle = FindFirstFileW(Utf8ToWide(path).c_str(), &record);
    if (handle == INVALID_HANDLE_VALUE)
        return LongName{};
    FindClose(handle);
    if (auto name = WideToUtf8Exact(record.cFileName))
        return LongName{LongName::Status::Found, *name};
    return LongName{LongName::Status::NotValidUtf16, ""};
}
