#include "ToolTip.h"

#include <commctrl.h>

#include "CommonControls.h"

ToolTip::ToolTip(HWND form, HWND control, const std::wstring& text, int hidePauseMs) : text_(text)
{
    LoadCommonControls();
    // Unowned: under Wine, an owned popup keeps its owner from becoming topmost.
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = form;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = text_.data();
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // Several lines need a width to wrap at; the line breaks do the rest.
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 800);
    SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(hidePauseMs, 0));
}

ToolTip::~ToolTip()
{
    if (tip_)
        DestroyWindow(tip_);
}
