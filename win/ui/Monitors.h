#pragma once
// The monitors that a window may stand on.
#include <windows.h>

#include <functional>
#include <vector>

#include "WindowPlace.h"

// The rectangle of one monitor that the place rule keeps a window inside:
// its work area.
ScreenRect PlaceAreaOf(const MONITORINFO& info);

// Each monitor's place area, as the system lists them.
std::vector<ScreenRect> DisplayMonitors();

// Where a window asks for the monitors; tests hand in monitors of their own.
using MonitorList = std::function<std::vector<ScreenRect>()>;
