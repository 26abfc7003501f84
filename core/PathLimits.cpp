#include "PathLimits.h"

#include "uPath.h"

namespace {

bool TooLong(const std::string& path, const CodePage& cp)
{
    return cp.Utf16Length(path) >= kMaxPathUnits;
}

// Depth first, so the first path found too long is the one to name.
std::string TooLongInside(const std::string& source, const std::string& destination, const System& sys)
{
    for (const FolderEntry& entry : sys.shell.ListFolder(source)) {
        const std::string from = source + "\\" + entry.name;
        const std::string to = destination + "\\" + entry.name;
        if (TooLong(to, sys.codePage))
            return to;
        if (TooLong(from, sys.codePage))
            return from;
        if (entry.isFolder) {
            if (std::string deep = TooLongInside(from, to, sys); !deep.empty())
                return deep;
        }
    }
    return std::string();
}

} // namespace

std::string TooLongPathOfCopy(const std::string& source, const std::string& folderToMake,
                              const std::string& destination, const System& sys)
{
    if (TooLong(source, sys.codePage))
        return source;
    if (!folderToMake.empty() && sys.codePage.Utf16Length(folderToMake) >= kMaxFolderPathUnits)
        return folderToMake;
    if (TooLong(destination, sys.codePage))
        return destination;
    if (IsDirectory(source, sys.shell))
        return TooLongInside(source, destination, sys);
    return std::string();
}

std::string TooLongPathMessage(const std::string& path, const CodePage& cp)
{
    // Built by appending: GCC 12 for i686 warns falsely (-Wrestrict) on the
    // chain of + that says the same.
    std::string text = "\"";
    text += cp.ToUtf8(path);
    text += "\" のパスが長すぎるため、コピーを作成できませんでした。";
    return text;
}
