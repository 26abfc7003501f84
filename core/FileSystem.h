#pragma once
// What the core asks of the file system about items and folders.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "DateTime.h"

constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFF;
constexpr std::uint32_t kFileAttributeDirectory = 0x10;

// One entry of a folder, as a listing reports it.
struct FolderEntry {
    std::string name;
    // A folder to look into: an ordinary folder, or a link that leads to
    // one, since the shell's copy follows links and copies what they lead to.
    bool isFolder = false;
    // A link to a folder: a directory symbolic link or a junction (or, under
    // Wine, a host's symlink).
    bool isLink = false;
    // Where a link leads: the final path of that folder in its ordinary form
    // (no \\?\); empty when it cannot be opened, and then the link is no
    // folder to look into.
    std::string target = {};
};

// Takes one entry of a listing; false stops the listing there.
using EntryVisitor = std::function<bool(const FolderEntry&)>;

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::uint32_t FileAttributes(const std::string& path) = 0;
    // One level only; false when the folder could not be made.
    virtual bool MakeDirectory(const std::string& path) = 0;
    // Removes a folder only while it is empty; false when it is not removed.
    virtual bool RemoveEmptyFolder(const std::string& path) = 0;
    // Hands the entries of one folder, without "." and "..", to visit one at
    // a time, until visit says stop; none when the folder cannot be read.
    // The caller, not the lister, decides what happens between entries.
    virtual void ListFolder(const std::string& path, const EntryVisitor& visit) = 0;
    // Whether the folder's entries can be read: an empty folder can, one
    // whose access is denied cannot, and both list as nothing.
    virtual bool CanReadFolder(const std::string& path) = 0;
    // The final path of an existing item, every link on the way followed, in
    // its ordinary form; empty when it cannot be opened.
    virtual std::string FinalPath(const std::string& path) = 0;
    // The item's last-write time in local time as it was at that moment
    // (the daylight saving of then, not of now); nothing when it cannot be
    // read or is no time at all (zero).
    virtual std::optional<DateTime> LastWriteTime(const std::string& path) = 0;
};
