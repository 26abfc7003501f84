#pragma once
// Windows' dialog manager, imitated for forms, which are no dialogs: the
// keys (Tab, the arrows, then Enter, Esc and the Alt shortcuts through
// IsDialogMessage), the default frame that follows the focus so that Enter
// presses the focused push button, and the focus remembered while the form
// is inactive and given back when it is active again.
#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "Controls.h"

// The message step's part, shared by the run loop and the modal loop: true
// when msg was a key that the form holding its window has taken.
bool TakeDialogKey(MSG& msg);

class TDialogManager {
public:
    explicit TDialogManager(const std::vector<std::unique_ptr<TControl>>& controls) : controls_(controls) {}

    // The answer to a message of the form that the dialog manager handles
    // (the default button, the next control, activation, the focus);
    // nothing for any other message.
    std::optional<LRESULT> Handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam);
    // A control's notification: one that says it took the focus moves the
    // default frame.
    void Notified(const TControl& control, WORD code);

private:
    int DefaultButtonId() const;
    void FrameDefaultButton(const TControl* focused);
    void NextControl(HWND form, HWND next, bool previous);
    void RestoreFocus(HWND form);

    const std::vector<std::unique_ptr<TControl>>& controls_;
    HWND focus_ = nullptr;
};
