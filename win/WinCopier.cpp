#include "WinCopier.h"

#include <shellapi.h>
#include <shobjidl.h>

#include "ComPtr.h"
#include "WinText.h"

ShellResult WinCopier::FileOperation(const ShellRequest& request)
{
    // The lists convert whole, their zero separators included.
    const std::wstring from = Utf8ToWide(request.from);
    const std::wstring to = Utf8ToWide(request.to);
    SHFILEOPSTRUCTW op{};
    op.hwnd = owner_.Get();
    op.wFunc = request.function;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
    const int code = SHFileOperationW(&op);
    return ShellResult{code, op.fAnyOperationsAborted != FALSE};
}

namespace {

// Windows takes a window that has read no message for five seconds for one
// that hangs ("not responding"); a measure reads them far more often.
constexpr DWORD kReadEveryMs = 50;
// A short measure shows nothing: no cursor or button that flickers.
constexpr DWORD kShowBusyAfterMs = 300;

// The taskbar button's progress, from Windows 7 on (ITaskbarList3); where
// it cannot be had the button stays as it is.
void SetButtonProgress(HWND button, TBPFLAG state)
{
    const ComInit com;
    ComPtr<ITaskbarList3> taskbar;
    if (SUCCEEDED(ComCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                    reinterpret_cast<void**>(taskbar.Put()))) &&
        SUCCEEDED(taskbar->HrInit()))
        taskbar->SetProgressState(button, state);
}

} // namespace

void WinCopier::WhileMeasuring()
{
    const DWORD now = GetTickCount();
    if (!measuring_) {
        measuring_ = true;
        measureStart_ = lastRead_ = now;
        return;
    }
    if (now - lastRead_ < kReadEveryMs)
        return;
    lastRead_ = now;
    if (!showsBusy_ && now - measureStart_ >= kShowBusyAfterMs) {
        showsBusy_ = true;
        SetButtonProgress(owner_.Get(), TBPF_INDETERMINATE);
    }
    // The windows' input is held as during a copy (the main window takes
    // none while a drop is copied); everything else is answered.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (showsBusy_)
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void WinCopier::MeasuringDone()
{
    if (showsBusy_) {
        SetButtonProgress(owner_.Get(), TBPF_NOPROGRESS);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
    measuring_ = showsBusy_ = false;
}
