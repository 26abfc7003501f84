#pragma once
// The user's own folders (Desktop, Send To), which only the end-to-end tests
// of the extended settings' buttons write, and only where they may
// (MyFoldersRefused in TestSystem.h).
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "LeftBehind.h"

std::wstring SpecialFolder(int csidl);

// The names of the shortcut files in a folder, as the file system has them.
std::set<std::wstring> ShortcutNames(const std::wstring& folder);

// One shortcut of the user's folder, kept as it was: one that is there
// already is moved aside under another name for the test and moved back at
// the end, and whatever the test made under that name goes. What the test
// adds is told against the folder as it was found, which may hold other
// shortcuts.
class ShortcutKeptAside {
public:
    ShortcutKeptAside(int csidl, const std::wstring& name);
    ~ShortcutKeptAside();
    ShortcutKeptAside(const ShortcutKeptAside&) = delete;
    ShortcutKeptAside& operator=(const ShortcutKeptAside&) = delete;

    const std::wstring& Folder() const { return folder_; }
    const std::wstring& Path() const { return path_; }
    // The shortcut files that were not there at the start.
    std::vector<std::wstring> Added() const;

private:
    LeftThing Recorded() const;

    std::wstring folder_;
    std::wstring path_;
    std::wstring aside_;
    bool kept_ = false;
    std::set<std::wstring> before_;
};
