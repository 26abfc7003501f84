#include "MyFolders.h"

#include <shlobj.h>

#include "LeftBehind.h"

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
    : folder_(SpecialFolder(csidl)), path_(folder_ + L"\\" + name + L".lnk"), aside_(path_ + kKeptAsideSuffix)
{
    // Left behind by a run that was stopped: it is the user's own.
    if (GetFileAttributesW(aside_.c_str()) != INVALID_FILE_ATTRIBUTES)
        MoveOver(aside_, path_);
    kept_ = MoveOver(path_, aside_);
    // After the move: a record of a move that did not happen would send the
    // user's own shortcut away.
    RecordMade(Recorded());
    before_ = ShortcutNames(folder_);
}

ShortcutKeptAside::~ShortcutKeptAside()
{
    PutShortcutBack(path_, kept_ ? aside_ : std::wstring());
    RecordUndone(Recorded());
}

LeftThing ShortcutKeptAside::Recorded() const
{
    return {LeftThing::Kind::Shortcut, path_, kept_ ? aside_ : std::wstring()};
}

std::vector<std::wstring> ShortcutKeptAside::Added() const
{
    std::vector<std::wstring> added;
    for (const std::wstring& name : ShortcutNames(folder_))
        if (!before_.count(name))
            added.push_back(name);
    return added;
}
