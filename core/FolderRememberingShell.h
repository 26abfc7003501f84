#pragma once
#include <set>
#include <string>

#include "ForwardingShell.h"

// The shell for one batch, which remembers the folders that it has seen or
// made: a date folder is asked for once for all the items beside it, not
// once per item. A folder is taken to stay for the batch; should it go, the
// shell's copy asks or reports, as for any folder it cannot find.
class FolderRememberingShell final : public ForwardingShell {
public:
    using ForwardingShell::ForwardingShell;

    std::uint32_t FileAttributes(const std::string& path) override
    {
        if (folders_.count(path))
            return kFileAttributeDirectory;
        const std::uint32_t attributes = ForwardingShell::FileAttributes(path);
        if (attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory))
            folders_.insert(path);
        return attributes;
    }
    bool MakeDirectory(const std::string& path) override
    {
        const bool made = ForwardingShell::MakeDirectory(path);
        if (made)
            folders_.insert(path);
        return made;
    }
    // A folder removed again (its copy failed) is made anew for the next item.
    bool RemoveEmptyFolder(const std::string& path) override
    {
        const bool removed = ForwardingShell::RemoveEmptyFolder(path);
        if (removed)
            folders_.erase(path);
        return removed;
    }

private:
    std::set<std::string> folders_;
};
