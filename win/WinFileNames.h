#pragma once
#include "FileNames.h"

// The file system's answers on names: GetFullPathNameW, the file search,
// the system's uppercasing, which is how NTFS tells names apart, and
// Explorer's own comparison (StrCmpLogicalW).
class WinFileNames final : public FileNames {
public:
    std::string FullPath(const std::string& path) override;
    std::vector<MatchedEntry> Matching(const std::string& folder, const std::string& pattern) override;
    std::string Folded(std::string_view name) const override;
    bool DriveExists(char letter) const override;
    bool RunsElevated() const override;
    bool RunsRedirected() const override;
    std::string WindowsFolder() const override;
    int ExplorerOrder(std::string_view a, std::string_view b) const override;
};
