#include "Monitors.h"

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info))
        reinterpret_cast<std::vector<ScreenRect>*>(list)->push_back(PlaceAreaOf(info));
    return TRUE;
}

} // namespace

ScreenRect PlaceAreaOf(const MONITORINFO& info)
{
    // The work area, without the taskbar and the desktop's toolbars, as
    // Microsoft's sample places windows on several monitors
    // (learn.microsoft.com/windows/win32/gdi/positioning-objects-on-a-multiple-display-setup):
    // the whole monitor would let a stored place open under the taskbar.
    const RECT& r = info.rcWork;
    return ScreenRect{r.left, r.top, r.right, r.bottom};
}

std::vector<ScreenRect> DisplayMonitors()
{
    std::vector<ScreenRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}
