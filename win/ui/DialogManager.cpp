#include "DialogManager.h"

#include <algorithm>

namespace {

// A key among keys that the control with the focus leaves to its form.
bool IsFormKey(MSG& msg, std::initializer_list<WPARAM> keys, LRESULT wants)
{
    if (msg.message != WM_KEYDOWN || std::find(keys.begin(), keys.end(), msg.wParam) == keys.end())
        return false;
    const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return !(code & wants);
}

// The notification by which a control says that it has taken the focus.
bool IsFocusNotice(const ControlLayout& c, WORD code)
{
    if (IsCombo(c))
        return code == CBN_SETFOCUS;
    return (IsPushButton(c) || HasCheckGlyph(c)) && code == BN_SETFOCUS;
}

} // namespace

bool TakeDialogKey(MSG& msg)
{
    HWND form = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!form)
        return false;
    if (form != msg.hwnd && IsFormKey(msg, {VK_TAB}, DLGC_WANTTAB | DLGC_WANTALLKEYS)) {
        // A dialog's own road: the form moves the focus and the default
        // frame with it (the road for other windows drops the frame).
        SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        SendMessageW(form, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
        return true;
    }
    if (form != msg.hwnd &&
        IsFormKey(msg, {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}, DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
        // The next of the group, through the form as a dialog's arrows go,
        // so that a radio button reached this way is selected on every
        // system (Wine's dialog manager focuses a plain one and leaves it).
        const bool previous = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
        SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (HWND next = GetNextDlgGroupItem(form, msg.hwnd, previous))
            SendMessageW(form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        return true;
    }
    return IsDialogMessageW(form, &msg) != FALSE;
}

std::optional<LRESULT> TDialogManager::Handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case DM_GETDEFID:
        // Enter presses the default button when no push button has the
        // focus (the one with the focus wears the frame and takes Enter).
        if (const int id = DefaultButtonId())
            return MAKELRESULT(id, DC_HASDEFID);
        return 0;
    case WM_NEXTDLGCTL:
        NextControl(form, lParam ? reinterpret_cast<HWND>(wParam) : nullptr, !lParam && wParam);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(form, focus))
                focus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus(form);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(form);
        return 0;
    }
    return std::nullopt;
}

void TDialogManager::Notified(const TControl& control, WORD code)
{
    if (!IsFocusNotice(control.Layout(), code))
        return;
    focus_ = control.Handle();
    FrameDefaultButton(&control);
}

int TDialogManager::DefaultButtonId() const
{
    for (auto& c : controls_)
        if (c->Layout().kind == ControlKind::DefaultButton)
            return c->Id();
    return 0;
}

void TDialogManager::FrameDefaultButton(const TControl* focused)
{
    const int framed = focused && IsPushButton(focused->Layout()) ? focused->Id() : DefaultButtonId();
    for (auto& c : controls_) {
        if (!IsPushButton(c->Layout()))
            continue;
        const LONG_PTR style = GetWindowLongPtrW(c->Handle(), GWL_STYLE);
        const LONG_PTR type = c->Id() == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((style & BS_TYPEMASK) != type)
            SendMessageW(c->Handle(), BM_SETSTYLE, static_cast<WPARAM>((style & ~BS_TYPEMASK) | type), TRUE);
    }
}

void TDialogManager::NextControl(HWND form, HWND next, bool previous)
{
    if (!next) {
        HWND focus = GetFocus();
        next = GetNextDlgTabItem(form, focus && IsChild(form, focus) ? focus : nullptr, previous);
    }
    if (!next)
        return;
    // An edit field taken by the keyboard is taken whole.
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
    // A radio button that the keyboard reaches is selected, as in a dialog
    // (the button does it itself only when it checks itself).
    for (auto& c : controls_)
        if (c->Handle() == next)
            if (auto* radio = dynamic_cast<TRadioButton*>(c.get()))
                radio->SetChecked(true);
}

void TDialogManager::RestoreFocus(HWND form)
{
    HWND focus = focus_;
    if (!focus || !IsChild(form, focus) || !IsWindowEnabled(focus) || !IsWindowVisible(focus))
        focus = GetNextDlgTabItem(form, nullptr, FALSE);
    // Never the form itself: its own focus would bring it back here.
    if (focus && IsChild(form, focus))
        SetFocus(focus);
}
