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

// The first path of a copy from source to destination that is too long, in
// this order: the source, the folder that the copy needs made (none when
// empty), the destination, and, where the source is a folder, every folder
// that the copy makes and every path inside it, at either end, depth first
// (found by listing names, stopping at the first). Empty when the copy fits.
std::string TooLongPathOfCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                              const std::string& destination, const System& sys);
