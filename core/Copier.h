#pragma once
// The shell's copy: the request, the owner of its dialogs, and the windows
// kept answering while a copy is measured.
#include <cstdint>
#include <string>

// The Windows values that cross this seam, spelled out so that the core
// needs no Windows header.
constexpr unsigned kFoCopy = 0x0002;
constexpr unsigned kFofAllowUndo = 0x0040;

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

// The owner of every dialog is the application's hidden window, or the
// window that a caller names for a while; implementations know it.
class Copier {
public:
    virtual ~Copier() = default;
    virtual ShellResult FileOperation(const ShellRequest& request) = 0;
    // The window (a handle, as a number) that owns the dialogs, the
    // reporter's included, from now on; 0 gives them back to the
    // application's hidden window.
    virtual void SetDialogOwner(std::uintptr_t window) = 0;
    // Called often during a long measure before a copy, which runs on the
    // windows' own thread: they keep answering, and show that the program
    // works, until MeasuringDone.
    virtual void WhileMeasuring() = 0;
    virtual void MeasuringDone() = 0;
};
