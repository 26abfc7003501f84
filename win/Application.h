#pragma once
#include <windows.h>

#include <string>

// The application object: it exists from start to end in both modes, with a
// hidden top-level window that owns message boxes and the shell's dialogs
// when no form is there to own them.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND Handle() const { return handle_; }
    // The executable's full path, ANSI.
    const std::string& ExeName() const { return exeName_; }

private:
    HWND handle_ = nullptr;
    std::string exeName_;
};
