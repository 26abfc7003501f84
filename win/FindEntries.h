#pragma once
#include <string>
#include <vector>

struct FoundEntry {
    std::wstring name;
    // A folder to look into: a link to elsewhere is not, so a walk ends.
    bool isFolder = false;
    // Hidden or system: not an item that a user means by a wildcard.
    bool hidden = false;
};

// Every entry that the file search finds for pattern (a folder followed by
// a last component that may hold * and ?), without "." and "..", in the
// order the file system reports them. Empty when nothing matches.
std::vector<FoundEntry> FindEntries(const std::wstring& pattern);
