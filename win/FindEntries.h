#pragma once
#include <functional>
#include <string>
#include <vector>

struct FoundEntry {
    std::wstring name;
    // A folder without a reparse point: what a wildcard takes for a folder
    // (a link to one is none).
    bool isFolder = false;
    // Hidden or system: not an item that a user means by a wildcard.
    bool hidden = false;
    // A folder, whatever stands in it: a link's folder too.
    bool isDirectory = false;
    // A folder that stands for another: a directory symbolic link, a
    // junction, or a host's symlink, which Wine lists with no tag.
    bool isLink = false;
};

// Hands each entry that the file search finds for pattern to visit, one at
// a time, until visit returns false; "." and ".." are passed over.
void VisitEntries(const std::wstring& pattern, const std::function<bool(const FoundEntry&)>& visit);

// Every entry that the file search finds for pattern (a folder followed by
// a last component that may hold * and ?), without "." and "..", in the
// order the file system reports them. Empty when nothing matches.
std::vector<FoundEntry> FindEntries(const std::wstring& pattern);
