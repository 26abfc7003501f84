#pragma once
#include <set>
#include <string>

#include "Shell.h"

// The shell for one batch, which remembers the folders that it has seen or
// made: a date folder is asked for once for all the items beside it, not
// once per item. A folder is taken to stay for the batch; should it go, the
// shell's copy asks or reports, as for any folder it cannot find.
class FolderRememberingShell final : public Shell {
public:
    explicit FolderRememberingShell(Shell& inner) : inner_(inner) {}

    std::uint32_t FileAttributes(const std::string& path) override
    {
        if (folders_.count(path))
            return kFileAttributeDirectory;
        const std::uint32_t attributes = inner_.FileAttributes(path);
        if (attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory))
            folders_.insert(path);
        return attributes;
    }
    bool MakeDirectory(const std::string& path) override
    {
        const bool made = inner_.MakeDirectory(path);
        if (made)
            folders_.insert(path);
        return made;
    }
    std::vector<FolderEntry> ListFolder(const std::string& path) override { return inner_.ListFolder(path); }
    int FileOperation(const ShellRequest& request) override { return inner_.FileOperation(request); }
    void ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override
    {
        inner_.ShowMessage(text, caption, flags);
    }

private:
    Shell& inner_;
    std::set<std::string> folders_;
};
