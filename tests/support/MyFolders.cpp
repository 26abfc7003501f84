#include "MyFolders.h"

#include <shlobj.h>

std::wstring SpecialFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::set<std::wstring> ShortcutNames(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((folder + L"\\*.lnk").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

ShortcutKeptAside::ShortcutKeptAside(int csidl, const std::wstring& name)
    : folder_(SpecialFolder(csidl)), path_(folder_ + L"\\" + name + L".lnk"), aside_(path_ + L".kept-by-tomelo-tests")
{
    // Left behind by a run that was stopped: it is the user's own.
    if (GetFileAttributesW(aside_.c_str()) != INVALID_FILE_ATTRIBUTES)
        MoveFileExW(aside_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
    kept_ = MoveFileW(path_.c_str(), aside_.c_str()) != FALSE;
    before_ = ShortcutNames(folder_);
}

ShortcutKeptAside::~ShortcutKeptAside()
{
    DeleteFileW(path_.c_str());
    if (kept_)
        MoveFileW(aside_.c_str(), path_.c_str());
}

std::vector<std::wstring> ShortcutKeptAside::Added() const
{
    std::vector<std::wstring> added;
    for (const std::wstring& name : ShortcutNames(folder_))
        if (!before_.count(name))
            added.push_back(name);
    return added;
}
