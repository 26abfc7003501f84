#include "uPath.h"

#include "AsciiCase.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathLimits.h"
#include "PathParts.h"
#include "Utf8.h"

bool IsDirectory(const std::string& path, FileSystem& files)
{
    const std::uint32_t attributes = files.FileAttributes(path);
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

// UNC\ in any case, as the file system reads it.
bool IsUncPrefix(const std::string& path, std::size_t pos)
{
    return pos <= path.size() && StartsWithIgnoringAsciiCase(std::string_view(path).substr(pos), "UNC\\");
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
        if (IsUncPrefix(path, 4))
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

bool IsDevicePath(std::string_view path)
{
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && (path[2] == '?' || path[2] == '.') &&
           (path.size() == 3 || IsSeparator(path[3]));
}

OrdinaryPath OrdinaryFormOf(const std::string& path)
{
    if (!IsDevicePath(path))
        return {PathForm::Ordinary, path};
    // Only \\?\ with its backslashes hands the rest over unread; \\.\ and
    // the other spellings name devices, volumes and objects, none of which
    // the copy takes.
    if (!StartsWith(path, 0, "\\\\?\\"))
        return {PathForm::NoOrdinaryForm, {}};
    std::string ordinary;
    if (IsUncPrefix(path, 4)) {
        // \\?\UNC\ with no server names no share.
        if (path.size() == 8 || IsSeparator(path[8]))
            return {PathForm::NoOrdinaryForm, {}};
        ordinary = "\\\\" + path.substr(8);
    } else if (const std::size_t drive = DriveRootLength(path, 4); drive > 0) {
        // C: alone names the drive's root here, and its current folder on
        // an ordinary path; C:name has no ordinary form at all.
        if (drive == 6 && path.size() > 6)
            return {PathForm::NoOrdinaryForm, {}};
        ordinary = path.substr(4);
        if (drive == 6)
            ordinary += '\\';
    } else {
        return {PathForm::NoOrdinaryForm, {}};
    }
    // A slash is a character of a name here, and a separator there.
    if (ordinary.find('/') != std::string::npos)
        return {PathForm::Unreachable, {}};
    // Each component as typed must be the name that the ordinary path reads.
    for (std::size_t pos = RootLength(ordinary); pos < ordinary.size();) {
        const std::size_t end = ComponentEnd(ordinary, pos);
        const std::string_view component(ordinary.data() + pos, end - pos);
        if (!component.empty() &&
            (component == "." || component == ".." || EndsInDotOrBlank(component) || IsReservedDeviceName(component)))
            return {PathForm::Unreachable, {}};
        pos = end + 1;
    }
    return {IsRoot(ordinary) ? PathForm::Root : PathForm::Ordinary, ordinary};
}

std::optional<std::string> OrdinaryForm(const std::string& path)
{
    OrdinaryPath found = OrdinaryFormOf(path);
    if (found.form != PathForm::Ordinary && found.form != PathForm::Root)
        return std::nullopt;
    return std::move(found.path);
}

std::optional<std::string> OrdinaryFormOrRefuse(const std::string& path, Reporter& messages)
{
    OrdinaryPath found = OrdinaryFormOf(path);
    switch (found.form) {
    case PathForm::Ordinary: return std::move(found.path);
    case PathForm::Root: WarnNaming(messages, kRootSentence, path); break;
    case PathForm::NoOrdinaryForm: WarnNaming(messages, kNoOrdinaryFormSentence, path); break;
    case PathForm::Unreachable:
        // Too long as it is, it would be too long for the copy in any form.
        WarnNaming(messages, Utf16Length(path) >= kMaxPathUnits ? kTooLongSentence : kTrailingDotSentence, path);
        break;
    }
    return std::nullopt;
}
