#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "DateTime.h"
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

// One walk of a folder item's tree as the shell's copy walks it: depth
// first, links to folders followed (each folder that links lead to walked
// once), to the first link that would make the copy endless. What it finds
// holds for any destination, so that one walk serves both the item's date
// and the measure of its copy.
class WalkedFolder {
public:
    // The first link that makes the copy endless; Kind::None where none.
    CopyObstacle loop;
    // The newest last-write time of everything walked, where asked for and
    // any could be read.
    std::optional<DateTime> newest;

    // The first path of the walk too long for a copy to destination, at
    // either end; empty where none is.
    std::string TooLongFor(const std::string& destination) const;

private:
    friend class CopyWalk;
    // The first source path too long, and its place in the walk.
    std::string fromTooLong_;
    std::size_t fromTooLongAt_ = static_cast<std::size_t>(-1);
    // An entry's path below the item, and how far its copy's path would
    // fall short of its limit (negative) for an empty destination. Only the
    // entries that come nearer than all before are kept: the first to go
    // over for a destination is always one of them.
    struct Nearest {
        std::size_t at;
        std::ptrdiff_t overLimit;
        std::string below;
    };
    std::vector<Nearest> nearest_;
};

// Walks the folder item; with times, each entry's last-write time too. A
// folder whose search pattern would be too long to list is not walked.
WalkedFolder WalkFolder(const std::string& item, bool withTimes, const System& sys);

// What stands in the way of a copy from source to destination. A link that
// makes the copy endless comes first: the first one met, the tree being
// walked depth first as the shell's copy walks it, links followed (each
// folder that links lead to walked once); a link that cannot be listed
// through its own path makes nothing endless, since the copy cannot follow
// it either. Then the first path too long, in
// this order: the dated name (the destination's last component), the
// source, the folder that the copy needs made (none when empty), the
// destination, and, where the source is a folder, every folder that the
// copy makes and every path inside it, at either end, depth first. A
// folder's walk made already (walked) is taken as it is; without one the
// folder is walked now.
CopyObstacle ObstacleToCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                            const std::string& destination, const System& sys, const WalkedFolder* walked = nullptr);
