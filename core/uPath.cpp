#include "uPath.h"

bool IsDirectory(const std::string& path, Shell& shell)
{
    const std::uint32_t attributes = shell.FileAttributes(path);
    return attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory) != 0;
}
