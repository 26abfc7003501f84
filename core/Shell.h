#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The Windows values that cross this seam, spelled out so that the core
// needs no Windows header.
constexpr unsigned kFoCopy = 0x0002;
constexpr unsigned kFofAllowUndo = 0x0040;
constexpr unsigned kMbOk = 0x0000;
constexpr unsigned kMbIconWarning = 0x0030;
constexpr unsigned kMbIconInformation = 0x0040;
constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFF;
constexpr std::uint32_t kFileAttributeDirectory = 0x10;

// One file operation as the shell takes it: from and to are lists of names,
// each ended by a zero byte and the list by a second one.
struct ShellRequest {
    unsigned function = 0;
    std::string from;
    std::string to;
    unsigned flags = 0;
};

// What the shell's copy reports: its own result, 0 on success, and whether
// the user cancelled any part of it.
struct ShellResult {
    int code = 0;
    bool aborted = false;
    bool Succeeded() const { return code == 0 && !aborted; }
    // The user cancelled the whole operation: ERROR_CANCELLED (as Wine and
    // the copy engine of newer Windows report it) or DE_OPCANCELLED. A
    // cancel that the shell reports as 0 with the aborted flag looks like a
    // "no" to one question, and is taken for one.
    bool Cancelled() const { return code == 1223 || code == 0x75; }
};

// One entry of a folder, as a listing reports it.
struct FolderEntry {
    std::string name;
    // A folder to look into: an ordinary folder, or a link that leads to
    // one, since the shell's copy follows links and copies what they lead to.
    bool isFolder = false;
    // A link to a folder: a directory symbolic link or a junction (or, under
    // Wine, a host's symlink).
    bool isLink = false;
    // Where a link leads: the final path of that folder in its ordinary form
    // (no \\?\); empty when it cannot be opened, and then the link is no
    // folder to look into.
    std::string target = {};
};

// What the copy engine asks of the machine. The owner of every dialog is the
// application's hidden window, or the window that a caller names for a
// while; implementations know it.
class Shell {
public:
    virtual ~Shell() = default;
    virtual std::uint32_t FileAttributes(const std::string& path) = 0;
    // One level only; false when the folder could not be made.
    virtual bool MakeDirectory(const std::string& path) = 0;
    // Removes a folder only while it is empty; false when it is not removed.
    virtual bool RemoveEmptyFolder(const std::string& path) = 0;
    // The entries of one folder, without "." and ".."; empty when it cannot
    // be read.
    virtual std::vector<FolderEntry> ListFolder(const std::string& path) = 0;
    // Whether the folder's entries can be read: an empty folder can, one
    // whose access is denied cannot, and both list as nothing.
    virtual bool CanReadFolder(const std::string& path) = 0;
    // The final path of an existing item, every link on the way followed, in
    // its ordinary form; empty when it cannot be opened.
    virtual std::string FinalPath(const std::string& path) = 0;
    virtual ShellResult FileOperation(const ShellRequest& request) = 0;
    virtual void ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags) = 0;
    // The window (a handle, as a number) that owns the dialogs from now on;
    // 0 gives them back to the application's hidden window.
    virtual void SetDialogOwner(std::uintptr_t window) = 0;
    // Called between the folders of a long measure before a copy, which runs
    // on the windows' own thread: they keep answering, and show that the
    // program works, until MeasuringDone.
    virtual void WhileMeasuring() = 0;
    virtual void MeasuringDone() = 0;
};
