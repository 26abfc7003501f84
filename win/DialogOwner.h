#pragma once
#include <windows.h>

// The window that owns the program's dialogs, the shell's and its own
// messages alike: the application's hidden window, or a window that a
// caller names for a while.
class DialogOwner {
public:
    explicit DialogOwner(HWND application) : application_(application), current_(application) {}
    HWND Get() const { return current_; }
    // Null gives the dialogs back to the application's window.
    void Set(HWND window) { current_ = window ? window : application_; }

private:
    HWND application_;
    HWND current_;
};
