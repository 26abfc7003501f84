#pragma once
#include "ListingLongNameFinder.h"

// Folders listed through the system's file search, with each entry's 8.3
// alias; names matched as the file system matches them, ignoring case by
// the system's own uppercasing.
class WinFolderLister final : public FolderLister {
public:
    std::optional<std::vector<ListedName>> List(const std::string& folder, std::size_t limit) override;
    std::string Folded(const std::string& name) override;
    bool SameName(const std::string& a, const std::string& b) override;
};
