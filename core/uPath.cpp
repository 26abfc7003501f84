#include "uPath.h"

#include "NameRules.h"
#include "PathParts.h"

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

std::string ResolveLongName(const std::string& path, LongNameFinder& finder)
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
    case LongName::Status::NotValidUtf16: name = ExtractFileName(path); break;
    }
    std::string parent = ExtractFilePath(path);
    if (!parent.empty())
        parent.pop_back();
    // Each step works on a strictly shorter string, so the recursion ends.
    return ResolveLongName(parent, finder) + "\\" + name;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool StartsWith(const std::string& s, std::size_t pos, const char* prefix)
{
    return s.compare(pos, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The end of the component that starts at pos.
std::size_t ComponentEnd(const std::string& path, std::size_t pos)
{
    while (pos < path.size() && !IsSeparator(path[pos]))
        ++pos;
    return pos;
}

std::size_t DriveRootLength(const std::string& path, std::size_t pos)
{
    if (path.size() < pos + 2 || path[pos + 1] != ':' || IsSeparator(path[pos]))
        return 0;
    return path.size() > pos + 2 && IsSeparator(path[pos + 2]) ? pos + 3 : pos + 2;
}

// \\server\share: the server and the share, with the share's closing
// separator when there is one.
std::size_t ShareRootLength(const std::string& path, std::size_t pos)
{
    std::size_t end = ComponentEnd(path, pos);
    if (end < path.size())
        end = ComponentEnd(path, end + 1);
    return end < path.size() ? end + 1 : end;
}

} // namespace

std::size_t RootLength(const std::string& path)
{
    if (StartsWith(path, 0, "\\\\?\\") || StartsWith(path, 0, "\\\\.\\")) {
        if (StartsWith(path, 4, "UNC\\") || StartsWith(path, 4, "unc\\"))
            return ShareRootLength(path, 8);
        return DriveRootLength(path, 4);
    }
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return ShareRootLength(path, 2);
    return DriveRootLength(path, 0);
}

bool IsRoot(const std::string& path)
{
    const std::size_t root = RootLength(path);
    return root > 0 && root == path.size();
}

std::string WithoutTrailingSeparators(std::string path)
{
    const std::size_t root = RootLength(path);
    while (path.size() > root && IsSeparator(path.back()))
        path.pop_back();
    return path;
}

std::optional<std::string> OrdinaryForm(const std::string& path)
{
    std::string ordinary;
    if (StartsWith(path, 0, "\\\\?\\UNC\\") || StartsWith(path, 0, "\\\\?\\unc\\"))
        ordinary = "\\\\" + path.substr(8);
    else if (StartsWith(path, 0, "\\\\?\\") && DriveRootLength(path, 4) > 0)
        ordinary = path.substr(4);
    else
        return path;
    // A slash is a character of a name here, and a separator there.
    if (ordinary.find('/') != std::string::npos)
        return std::nullopt;
    // Each component as typed must be the name that the ordinary path reads.
    for (std::size_t pos = RootLength(ordinary); pos < ordinary.size();) {
        const std::size_t end = ComponentEnd(ordinary, pos);
        const std::string_view component(ordinary.data() + pos, end - pos);
        if (!component.empty() &&
            (component == "." || component == ".." || EndsInDotOrBlank(component) || IsReservedDeviceName(component)))
            return std::nullopt;
        pos = end + 1;
    }
    return ordinary;
}
