#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include "LongNameFinder.h"
#include "Shell.h"

// The length of the root that path begins with: a drive (C: or C:\), a
// share (\\server\share, with its closing backslash if it has one), either
// behind \\?\ or \\.\ (\\?\UNC\server\share for a share); 0 for none.
std::size_t RootLength(const std::string& path);
// A drive or a share itself: nothing to make a copy of, or beside.
bool IsRoot(const std::string& path);
// The path less its closing backslashes and slashes, a root's excepted
// (C:\ never becomes C:, which names the current folder of drive C).
std::string WithoutTrailingSeparators(std::string path);

// A path behind \\?\ (as some tools hand paths over) in its ordinary form,
// which the shell's copy takes: \\?\C:\... as C:\..., \\?\UNC\server\share\...
// as \\server\share\...; any other path as it is. Nothing when the ordinary
// form would name another item: a component that ends in a dot or a blank,
// is . or .., is a device's name or holds a slash.
std::optional<std::string> OrdinaryForm(const std::string& path);

// True when path names an existing folder.
bool IsDirectory(const std::string& path, Shell& shell);

// The name (one component) under which the file search reports path; empty
// when it finds nothing.
std::string FindLongName(const std::string& path, LongNameFinder& finder);

// The path with each component replaced by its long name on disk, from the
// last component towards the drive, up to the first that the search cannot
// find: that one and all before it stay as they came. A bare drive is never
// searched. A folder whose long name has no exact form keeps the name it
// was given, which names the same folder.
std::string ResolveLongName(const std::string& path, LongNameFinder& finder);
