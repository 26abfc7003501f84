#include "PathLimits.h"

#include "Utf8.h"

namespace {

bool AtLeast(const std::string& path, std::size_t units)
{
    return Utf16Length(path) >= units;
}

// A path of the copy, too long for what the copy does with it: read or
// write a file, or list a folder and make its copy.
const std::string* TooLongEnd(const std::string& from, const std::string& to, bool isFolder)
{
    if (AtLeast(to, isFolder ? kMaxFolderPathUnits : kMaxPathUnits))
        return &to;
    if (AtLeast(from, isFolder ? kMaxListedFolderUnits : kMaxPathUnits))
        return &from;
    return nullptr;
}

// Depth first, so the first path found too long is the one to name.
std::string TooLongInside(const std::string& source, const std::string& destination, const System& sys)
{
    for (const FolderEntry& entry : sys.shell.ListFolder(source)) {
        const std::string from = source + "\\" + entry.name;
        const std::string to = destination + "\\" + entry.name;
        if (const std::string* tooLong = TooLongEnd(from, to, entry.isFolder))
            return *tooLong;
        if (entry.isFolder) {
            if (std::string deep = TooLongInside(from, to, sys); !deep.empty())
                return deep;
        }
    }
    return std::string();
}

} // namespace

std::string TooLongPathOfCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                              const std::string& destination, const System& sys)
{
    if (AtLeast(source, kMaxPathUnits))
        return source;
    if (!folderToMake.empty() && AtLeast(folderToMake, kMaxFolderPathUnits))
        return folderToMake;
    if (const std::string* tooLong = TooLongEnd(source, destination, sourceIsFolder))
        return *tooLong;
    if (sourceIsFolder)
        return TooLongInside(source, destination, sys);
    return std::string();
}
