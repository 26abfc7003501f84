#include "WinCopier.h"

#include <shellapi.h>

#include "BusyIndicator.h"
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
    if (!busyWindow_ && now - measureStart_ >= kShowBusyAfterMs) {
        busyWindow_ = owner_.Get();
        ShowBusy(busyWindow_, true);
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
    // At once, not at the next move of the mouse.
    if (busyWindow_)
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void WinCopier::MeasuringDone()
{
    if (busyWindow_) {
        ShowBusy(busyWindow_, false);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
    measuring_ = false;
    busyWindow_ = nullptr;
}
