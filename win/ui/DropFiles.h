#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The window takes files dropped from the Explorer, also when the program
// runs at a higher integrity level than the Explorer (as administrator).
void AcceptDrops(HWND window);

// Owns a drop handed over by WM_DROPFILES and finishes it.
class DropGuard {
public:
    explicit DropGuard(HDROP drop) : drop_(drop) {}
    ~DropGuard() { DragFinish(drop_); }
    DropGuard(const DropGuard&) = delete;
    DropGuard& operator=(const DropGuard&) = delete;

    // The dropped names in the shell's order, each at its full length.
    std::vector<std::wstring> Names() const;

private:
    HDROP drop_;
};
