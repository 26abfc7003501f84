#pragma once
#include <cstddef>
#include <string>

#include "System.h"

// What the shell's copy can take, in UTF-16 units: a path of MAX_PATH units
// or more fails there (and overflows a buffer of Wine's); a folder can only
// be made where its path leaves room for an 8.3 name (MAX_PATH less 12); and
// a folder can only be listed where its search pattern (the path and "\*")
// stays below MAX_PATH.
constexpr std::size_t kMaxPathUnits = 260;
constexpr std::size_t kMaxFolderPathUnits = 248;
constexpr std::size_t kMaxListedFolderUnits = kMaxPathUnits - 2;
// The most that one name may hold, whatever the path.
constexpr std::size_t kMaxNameUnits = 255;

// What stands in the way of a copy, found by measuring it before anything
// is made.
struct CopyObstacle {
    enum class Kind {
        None,
        // A link inside a folder item leads to the item itself or to a folder
        // above it: the shell's copy, which follows links, would copy the
        // item into its own copy again and again, down to the path's limit.
        LinkAboveItem,
        // A link inside leads to a folder that holds it on the way the copy
        // goes (two folders linking to each other): the same, deeper down.
        LinkAboveItself,
        // A path that the copy cannot take.
        TooLong,
    };
    Kind kind = Kind::None;
    std::string path;   // the link, as the copy would reach it, or the path
};

// What stands in the way of a copy from source to destination. A link that
// makes the copy endless comes first: the first one met, the tree being
// walked depth first as the shell's copy walks it, links followed (each
// folder that links lead to walked once); a link that cannot be listed
// through its own path makes nothing endless, since the copy cannot follow
// it either. Then the first path too long, in
// this order: the dated name (the destination's last component), the
// source, the folder that the copy needs made (none when empty), the
// destination, and, where the source is a folder, every folder that the
// copy makes and every path inside it, at either end, depth first.
CopyObstacle ObstacleToCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                            const std::string& destination, const System& sys);
