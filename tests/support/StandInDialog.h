#pragma once
// A visible dialog window of this thread (class #32770, with no template and
// no modal loop of its own) that stands in for another's: the shell's
// progress or question, the copy engine's dialog. Destroyed with its owner.
#include <windows.h>

#include <string>

class StandInDialog {
public:
    explicit StandInDialog(const std::wstring& caption);
    ~StandInDialog();
    StandInDialog(const StandInDialog&) = delete;
    StandInDialog& operator=(const StandInDialog&) = delete;

    HWND Handle() const { return handle_; }
    // A child control of a class with a text, below the last one.
    void Add(const wchar_t* className, const std::wstring& text);

private:
    HWND handle_;
    int children_ = 0;
};
