#pragma once
// Where the main window opens: at its stored place, kept on a monitor.
#include <vector>

// Screen pixels; right and bottom lie just outside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ScreenPoint {
    int left = 0;
    int top = 0;
};

// Where a window of width × height stored at stored opens: there when one
// monitor holds all of it; otherwise moved the least distance into the
// monitor that holds the most of it or, when none holds any, the nearest one
// (as Windows' MonitorFromRect with MONITOR_DEFAULTTONEAREST picks it). A
// monitor's left and top edges win when the window is larger than it.
// Monitors left of or above the primary one have negative places. With no
// monitors the stored place stays.
ScreenPoint PlaceOnMonitors(ScreenPoint stored, int width, int height, const std::vector<ScreenRect>& monitors);

// The centre of the monitor that holds point, or of the nearest one: where
// the dialogs of a batch open, on the monitor the user works on. With no
// monitors, the point itself.
ScreenPoint CentreOfMonitorAt(ScreenPoint point, const std::vector<ScreenRect>& monitors);
