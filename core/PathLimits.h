#pragma once
#include <cstddef>
#include <string>

#include "System.h"

// What the shell's copy can take, in UTF-16 units: a path of MAX_PATH units
// or more fails there (and overflows a buffer of Wine's), and a folder path
// must leave room for an 8.3 name (MAX_PATH less 12) to be made at all.
constexpr std::size_t kMaxPathUnits = 260;
constexpr std::size_t kMaxFolderPathUnits = 248;

// The first path of a copy from source to destination that is too long, in
// this order: the source, the folder that the copy needs made (none when
// empty), the destination, and, where the source is a folder, the deepest
// path inside it at either end (found by listing names, stopping at the
// first). Empty when the copy fits.
std::string TooLongPathOfCopy(const std::string& source, const std::string& folderToMake,
                              const std::string& destination, const System& sys);

// The text of the message that refuses an item for a path that is too long.
std::string TooLongPathMessage(const std::string& path, const CodePage& cp);
