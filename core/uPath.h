#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include "LongNameFinder.h"
#include "FileSystem.h"
#include "Reporter.h"

// The length of the root that path begins with: a drive (C: or C:\), a
// share (\\server\share, with its closing backslash if it has one), either
// behind \\?\ or \\.\ (\\?\UNC\server\share for a share); 0 for none.
std::size_t RootLength(const std::string& path);
// A drive or a share itself: nothing to make a copy of, or beside.
bool IsRoot(const std::string& path);
// The path less its closing backslashes and slashes, a root's excepted
// (C:\ never becomes C:, which names the current folder of drive C).
std::string WithoutTrailingSeparators(std::string path);

// What a path comes to on the ordinary paths, the only ones that the
// shell's copy takes. Some tools hand paths over behind \\?\: \\?\C:\... is
// C:\..., \\?\UNC\server\share\... (UNC in any case) is \\server\share\...; a
// path without a device prefix is itself.
enum class PathForm {
    Ordinary,         // the ordinary form names the same item
    Root,             // a drive or a share itself: \\?\C: is C:\, never the
                      // current folder of drive C
    NoOrdinaryForm,   // a volume (\\?\Volume{...}), the object namespace
                      // (\\?\GLOBALROOT), a device (\\.\...) or C: with no
                      // backslash before a name
    Unreachable,      // a component that the ordinary form reads as another
                      // name: one that ends in a dot or a blank, is . or ..,
                      // is a device's name or holds a slash
};
struct OrdinaryPath {
    PathForm form;
    std::string path;   // the ordinary form; empty unless Ordinary or Root
};
OrdinaryPath OrdinaryFormOf(const std::string& path);
// The ordinary form when there is one that names the same item (a root's
// included); nothing otherwise.
std::optional<std::string> OrdinaryForm(const std::string& path);
// Whether path begins with \\?\ or \\.\ (with either slash), or is \\? or
// \\. alone: a path that the copy does not take as it is.
bool IsDevicePath(std::string_view path);
// The ordinary form of path, which the copy may take; nothing, after the
// message that says why (naming path), for a root and for a path that has
// no such form.
std::optional<std::string> OrdinaryFormOrRefuse(const std::string& path, Reporter& messages);

// True when path names an existing folder.
bool IsDirectory(const std::string& path, FileSystem& files);

// The name (one component) under which the file search reports path; empty
// when it finds nothing.
std::string FindLongName(const std::string& path, LongNameFinder& finder);

// The path with each component replaced by its long name on disk, from the
// last component towards the drive, up to the first that the search cannot
// find: that one and all before it stay as they came. A bare drive is never
// searched. A folder whose long name has no exact form keeps the name it
// was given, which names the same folder.
std::string ResolveLongName(const std::string& path, LongNameFinder& finder);
