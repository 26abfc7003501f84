#include "CopyEngine.h"

#include "AnsiPath.h"
#include "DatedNames.h"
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
    sys.shell.ShowMessage(textUtf8, "トメロ", kMbOk | kMbIconWarning);
}

// Tells the user and gives true when the copy cannot be made for a path
// that is too long; then nothing at all is made for the item.
bool RefusedForLength(const std::string& source, const std::string& folderToMake, const std::string& destination,
                      const System& sys)
{
    const std::string tooLong = TooLongPathOfCopy(source, folderToMake, destination, sys);
    if (tooLong.empty())
        return false;
    Warn(TooLongPathMessage(tooLong, sys.codePage), sys);
    return true;
}

} // namespace

std::string SameNameMessage(const std::string& newName, const CodePage& cp)
{
    return "日付を付けた場合も同一ファイル名 \"" + cp.ToUtf8(newName) +
           "\" となる為、コピーを作成できませんでした。";
}

void ProcessItem(std::string path, std::string pattern, const System& sys)
{
    const CodePage& cp = sys.codePage;
    if (HistoryType) {
        const std::string folder = MakeFolderName(pattern, sys);
        const std::string dateFolder = ExtractFilePath(path, cp) + folder;
        if (RefusedForLength(path, dateFolder, dateFolder + "\\" + ExtractFileName(path, cp), sys))
            return;
        CopyIntoDateFolder(path, folder, sys);
        return;
    }
    const std::string newName = MakeDatedName(path, pattern, DateAddPosition, sys);
    if (ExtractFileName(path, cp) == newName) {
        Warn(SameNameMessage(newName, cp), sys);
        return;
    }
    if (RefusedForLength(path, "", ExtractFilePath(path, cp) + newName, sys))
        return;
    CopyWithDatedName(path, newName, sys);
}

void CopyIntoDateFolder(std::string path, std::string folder, const System& sys)
{
    const std::string dir = ExtractFilePath(path, sys.codePage);
    // A folder that cannot be made shows up as the shell's own failure below.
    if (!IsDirectory(dir + folder, sys.shell))
        sys.shell.MakeDirectory(dir + folder);
    CopyItem(path, dir + folder + "\\" + ExtractFileName(path, sys.codePage), sys);
}

void CopyWithDatedName(std::string path, std::string newName, const System& sys)
{
    CopyItem(path, ExtractFilePath(path, sys.codePage) + newName, sys);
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
