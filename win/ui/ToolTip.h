#pragma once
#include <windows.h>

#include <string>

// A hint shown while the mouse rests on one control. "&" shows as itself.
class ToolTip {
public:
    ToolTip(HWND form, HWND control, const std::wstring& text, int hidePauseMs);
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    HWND Handle() const { return tip_; }
    std::wstring Text() const { return text_; }

private:
    HWND tip_ = nullptr;
    std::wstring text_;
};
