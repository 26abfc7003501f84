#include "CopyEngine.h"

#include "ItemDate.h"
#include "Messages.h"
#include "PathLimits.h"
#include "Utf8.h"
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

// Tells the user and gives true when the copy cannot be made, for a link
// that would make it endless or a path that is too long; then nothing at
// all is made for the item.
bool RefusedByMeasure(const std::string& source, bool sourceIsFolder, const CopyPlan& plan, const System& sys)
{
    const CopyObstacle obstacle =
        ObstacleToCopy(source, sourceIsFolder, plan.dateFolder, plan.destination, sys, plan.walked.get());
    switch (obstacle.kind) {
    case CopyObstacle::Kind::None: return false;
    case CopyObstacle::Kind::LinkAboveItem: WarnNaming(sys.reporter, kLinkLoopSentence, obstacle.path); break;
    case CopyObstacle::Kind::LinkAboveItself: WarnNaming(sys.reporter, kLinkInsideLoopSentence, obstacle.path); break;
    case CopyObstacle::Kind::TooLong: WarnNaming(sys.reporter, kTooLongSentence, obstacle.path); break;
    }
    return true;
}

// A file onto a folder would go into it unasked; a folder onto a file
// cannot be: neither is what the user asked for, and the user is told.
bool RefusedForKind(const std::string& destination, bool itemIsFolder, const System& sys)
{
    const std::uint32_t there = sys.files.FileAttributes(destination);
    if (there == kInvalidFileAttributes || ((there & kFileAttributeDirectory) != 0) == itemIsFolder)
        return false;
    WarnNaming(sys.reporter, itemIsFolder ? kFileNameTakenSentence : kFolderNameTakenSentence, destination);
    return true;
}

} // namespace

ItemOutcome ProcessItem(const std::string& path, const DatingRule& rule, const System& sys)
{
    return ProcessItem(path, PlanItemCopy(path, rule, sys), sys);
}

ItemOutcome ProcessItem(const std::string& path, const CopyPlan& plan, const System& sys)
{
    if (plan.Refused()) {
        sys.reporter.ShowMessage(plan.refusal, kCaption, kMbOk | kMbIconWarning);
        return ItemOutcome::GoOn;
    }
    const std::uint32_t attributes = sys.files.FileAttributes(path);
    const bool exists = attributes != kInvalidFileAttributes;
    const bool isFolder = exists && (attributes & kFileAttributeDirectory) != 0;
    if (RefusedByMeasure(path, isFolder, plan, sys))
        return ItemOutcome::GoOn;
    ShellResult result;
    if (!plan.dateFolder.empty()) {
        result = CopyIntoDateFolder(path, plan, exists, sys);
    } else {
        if (exists && RefusedForKind(plan.destination, isFolder, sys))
            return ItemOutcome::GoOn;
        result = CopyWithDatedName(path, plan.destination, isFolder, sys);
    }
    return result.Cancelled() ? ItemOutcome::Cancelled : ItemOutcome::GoOn;
}

ShellResult CopyIntoDateFolder(const std::string& path, const CopyPlan& plan, bool itemExists, const System& sys)
{
    const std::string& dateFolder = plan.dateFolder;
    // Asked of the disk for each item: one deleted meanwhile (or removed as
    // empty by another run) is made again, never taken for a file's name.
    bool isFolder = IsDirectory(dateFolder, sys.files);
    bool made = false;
    // A folder that cannot be made shows up as the shell's own failure below.
    if (itemExists && !isFolder)
        isFolder = made = sys.files.MakeDirectory(dateFolder);
    // A destination that is an existing folder is where the shell puts the
    // source, under its own name, asking about what is there already: named
    // in full, a folder item's earlier copy of the day would be that folder,
    // and the copy would land inside it. Where the date folder is no folder
    // (a file of its name), the full name lets the shell report the failure.
    const std::string destination = isFolder ? dateFolder : plan.destination;
    const ShellResult result = CopyItem(path, destination, sys);
    // Whatever the shell says: Wine reports success for a source held open
    // by another program and leaves the new folder empty. Only an empty
    // folder is removed.
    if (made)
        sys.files.RemoveEmptyFolder(dateFolder);
    return result;
}

ShellResult CopyWithDatedName(const std::string& path, const std::string& destination, bool itemIsFolder,
                              const System& sys)
{
    if (itemIsFolder && IsDirectory(destination, sys.files)) {
        // The folder's earlier copy of the day: its contents go onto it (a
        // wildcard in the source's name position, which the shell allows;
        // hidden and system files, desktop.ini among them, come along), and
        // the shell asks about each one that is there already. Named whole,
        // the folder would be put inside its copy.
        if (!sys.files.CanReadFolder(path)) {
            WarnNaming(sys.reporter, kUnreadableFolderSentence, path);
            return ShellResult{};
        }
        // Its first entry is enough to know.
        bool empty = true;
        sys.files.ListFolder(path, [&](const FolderEntry&) { return empty = false; });
        if (empty)
            return ShellResult{};
        return CopyItem(path + "\\*", destination, sys);
    }
    return CopyItem(path, destination, sys);
}

ShellResult CopyItem(std::string source, std::string destination, const System& sys)
{
    try {
        return ShellFileOperation(kFoCopy, std::move(source), std::move(destination), sys);
    } catch (...) {
        // The shell has shown its own dialogs; the item simply has no copy.
        return ShellResult{-1, false};
    }
}

ShellResult ShellFileOperation(unsigned function, std::string source, std::string destination, const System& sys)
{
    ShellRequest request;
    request.function = function;
    request.from = NameList(source);
    request.to = NameList(destination);
    request.flags = kFofAllowUndo;
    return sys.copier.FileOperation(request);
}
