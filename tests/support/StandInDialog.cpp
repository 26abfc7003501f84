/*
 * Makes a bare dialog window on the calling thread and stacks child controls in it; destroying the
 * window takes the children along.
 */
#include "StandInDialog.h"

StandInDialog::StandInDialog(const std::wstring& caption)
    : handle_(CreateWindowExW(0, L"#32770", caption.c_str(), WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 400, 200,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr))
{
}

StandInDialog::~StandInDialog()
{
    DestroyWindow(handle_);
}

void StandInDialog::Add(const wchar_t* className, const std::wstring& text)
{
    // Tops run 8, 40, 72: 16 high with 16 between.
    CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE, 8, 8 + 32 * children_++, 200, 16, handle_,
                    nullptr, GetModuleHandleW(nullptr), nullptr);
}
