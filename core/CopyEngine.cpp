#include "CopyEngine.h"

#include "PathParts.h"
#include "DatedNames.h"
#include "Messages.h"
#include "PathLimits.h"
#include "Settings.h"
#include "uPath.h"

namespace {

// The shell reads a list of names: each ends in a zero byte, the list in a
// second one. The buffer is as long as the path, so no path is ever cut.
std::string NameList(const std::string& path)
{
    std::string list = path;
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

// The product's own warning, owned like the shell's dialogs.
void Warn(const std::string& textUtf8, const System& sys)
{
    sys.shell.ShowMessage(textUtf8, kCaption, kMbOk | kMbIconWarning);
}

// Tells the user and gives true when the copy cannot be made for a path
// that is too long; then nothing at all is made for the item.
bool RefusedForLength(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                      const std::string& destination, const System& sys)
{
    const std::string tooLong = TooLongPathOfCopy(source, sourceIsFolder, folderToMake, destination, sys);
    if (tooLong.empty())
        return false;
    Warn(PathMessage(kTooLongSentence, tooLong), sys);
    return true;
}

} // namespace

void ProcessItem(std::string path, std::string pattern, const System& sys)
{
    // Refused before anything is asked of the disk: listing a drive to
    // measure it would take all day, and there is no beside to copy to.
    if (IsRoot(path)) {
        Warn(PathMessage(kRootSentence, path), sys);
        return;
    }
    const std::uint32_t attributes = sys.shell.FileAttributes(path);
    const bool exists = attributes != kInvalidFileAttributes;
    const bool isFolder = exists && (attributes & kFileAttributeDirectory) != 0;
    if (HistoryType) {
        const std::string folder = MakeFolderName(pattern, sys);
        const std::string dateFolder = ExtractFilePath(path) + folder;
        if (RefusedForLength(path, isFolder, dateFolder, dateFolder + "\\" + ExtractFileName(path), sys))
            return;
        CopyIntoDateFolder(path, folder, exists, sys);
        return;
    }
    const std::string newName = MakeDatedName(path, pattern, DateAddPosition, sys);
    if (ExtractFileName(path) == newName) {
        Warn(SameNameMessage(newName), sys);
        return;
    }
    if (RefusedForLength(path, isFolder, "", ExtractFilePath(path) + newName, sys))
        return;
    CopyWithDatedName(path, newName, sys);
}

void CopyIntoDateFolder(std::string path, std::string folder, bool itemExists, const System& sys)
{
    const std::string dir = ExtractFilePath(path);
    // A folder that cannot be made shows up as the shell's own failure below.
    if (itemExists && !IsDirectory(dir + folder, sys.shell))
        sys.shell.MakeDirectory(dir + folder);
    CopyItem(path, dir + folder + "\\" + ExtractFileName(path), sys);
}

void CopyWithDatedName(std::string path, std::string newName, const System& sys)
{
    CopyItem(path, ExtractFilePath(path) + newName, sys);
}

void CopyItem(std::string source, std::string destination, const System& sys)
{
    try {
        ShellFileOperation(kFoCopy, std::move(source), std::move(destination), sys);
    } catch (...) {
        // The shell has shown its own dialogs; the item simply has no copy.
    }
}

int ShellFileOperation(unsigned function, std::string source, std::string destination, const System& sys)
{
    ShellRequest request;
    request.function = function;
    request.from = NameList(source);
    request.to = NameList(destination);
    request.flags = kFofAllowUndo;
    return sys.shell.FileOperation(request);
}

bool IsTodaysCopy(const std::string& path, bool isFolder, const std::string& pattern, const System& sys)
{
    const std::string name = ExtractFileName(path);
    if (HistoryType)
        return isFolder && name == MakeFolderName(pattern, sys);
    return name == MakeDatedName(path, pattern, DateAddPosition, sys);
}
