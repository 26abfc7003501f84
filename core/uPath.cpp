#include "uPath.h"

#include "AnsiPath.h"

bool IsDirectory(const std::string& path, Shell& shell)
{
    const std::uint32_t attributes = shell.FileAttributes(path);
    return attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory) != 0;
}

std::string FindLongName(const std::string& path, LongNameFinder& finder)
{
    const LongName found = finder.Find(path);
    return found.status == LongName::Status::Found ? found.name : std::string();
}

std::string ResolveLongName(const std::string& path, LongNameFinder& finder, const CodePage& cp)
{
    if (path.empty() || (path.size() == 2 && path[1] == ':'))
        return path;
    const LongName found = finder.Find(path);
    std::string name;
    switch (found.status) {
    case LongName::Status::NotFound: return path;
    case LongName::Status::Found:
        // A search that reports no name has found nothing to put in.
        if (found.name.empty())
            return path;
        name = found.name;
        break;
    case LongName::Status::Unrepresentable: name = ExtractFileName(path, cp); break;
    }
    std::string parent = ExtractFilePath(path, cp);
    if (!parent.empty())
        parent.pop_back();
    // Each step works on a strictly shorter string, so the recursion ends.
    return ResolveLongName(parent, finder, cp) + "\\" + name;
}
