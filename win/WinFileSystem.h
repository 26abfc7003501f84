#pragma once
#include "FileSystem.h"

// The real file system, through the W API.
class WinFileSystem final : public FileSystem {
public:
    std::uint32_t FileAttributes(const std::string& path) override;
    bool MakeDirectory(const std::string& path) override;
    bool RemoveEmptyFolder(const std::string& path) override;
    void ListFolder(const std::string& path, const EntryVisitor& visit) override;
    bool CanReadFolder(const std::string& path) override;
    std::string FinalPath(const std::string& path) override;
    std::optional<DateTime> LastWriteTime(const std::string& path) override;
};
