#include "BusyIndicator.h"

#include "ComLibrary.h"
#include "ComPtr.h"

namespace {

// The program's own message between its work and its windows: registered,
// so that it meets no WM_APP message of a window.
UINT ShowBusyMessage()
{
    return RegisterWindowMessageW(L"Tomelo.ShowBusy");
}

} // namespace

void ShowBusy(HWND window, bool busy)
{
    SendMessageW(window, ShowBusyMessage(), busy ? TRUE : FALSE, 0);
}

void SetButtonProgress(HWND window, TBPFLAG state)
{
    const ComInit com;
    ComPtr<ITaskbarList3> taskbar;
    if (SUCCEEDED(ComCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                    reinterpret_cast<void**>(taskbar.Put()))) &&
        SUCCEEDED(taskbar->HrInit()))
        taskbar->SetProgressState(window, state);
}

BusyIndicator::BusyIndicator(ButtonProgressSetter setButton)
    : setButton_(setButton),
      showBusy_(ShowBusyMessage()),
      buttonCreated_(RegisterWindowMessageW(L"TaskbarButtonCreated"))
{
}

void BusyIndicator::Attach(HWND window)
{
    window_ = window;
    ChangeWindowMessageFilterEx(window, buttonCreated_, MSGFLT_ALLOW, nullptr);
}

bool BusyIndicator::Answer(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message == WM_SETCURSOR && busy_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        result = TRUE;
        return true;
    }
    if (message == showBusy_) {
        SetBusy(wParam != FALSE);
        result = 0;
        return true;
    }
    if (message == buttonCreated_) {
        hasButton_ = true;
        if (busy_)
            setButton_(window_, TBPF_INDETERMINATE);
        result = 0;
        return true;
    }
    return false;
}

void BusyIndicator::SetBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (hasButton_)
        setButton_(window_, busy ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
}
