#pragma once
// What a window shows while the program works for it (a folder measured
// before its copy, on the windows' own thread): the wait cursor over it and
// its controls, and a busy taskbar button once the taskbar has made the
// button. The work says when it starts and ends with ShowBusy; the window
// hands its messages to its indicator.
#include <windows.h>
#include <shobjidl.h>

// Tells the window, one of the program's, that the program works for it
// (busy) or no longer does.
void ShowBusy(HWND window, bool busy);

// The taskbar button's progress through ITaskbarList3 (Windows 7 on); where
// it cannot be had the button stays as it is.
void SetButtonProgress(HWND window, TBPFLAG state);
using ButtonProgressSetter = void (*)(HWND window, TBPFLAG state);

class BusyIndicator {
public:
    explicit BusyIndicator(ButtonProgressSetter setButton = &SetButtonProgress);
    // The window that it shows on, made: an elevated program gets no
    // TaskbarButtonCreated from the Explorer, which runs at a lower
    // integrity level, unless the window lets it through (Windows' UIPI;
    // Wine enforces none, so no test under it sees the difference).
    void Attach(HWND window);
    // For the window's procedure, before anything else: true where the
    // message is answered, with result. A class cursor would put the arrow
    // back at every mouse move, so WM_SETCURSOR is answered while busy, for
    // the window and (each control asking its parent first) its controls.
    bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool Busy() const { return busy_; }

private:
    void SetBusy(bool busy);

    ButtonProgressSetter setButton_;
    HWND window_ = nullptr;
    UINT showBusy_;
    UINT buttonCreated_;
    bool busy_ = false;
    // Windows documents that ITaskbarList3 is called only once the button
    // exists: after TaskbarButtonCreated, sent again when the Explorer
    // starts anew.
    bool hasButton_ = false;
};
