#pragma once
// The monitors that a window may stand on.
#include <functional>
#include <vector>

#include "WindowPlace.h"

// Each monitor's whole rectangle (rcMonitor), as the system lists them.
std::vector<ScreenRect> DisplayMonitors();

// Where a window asks for the monitors; tests hand in monitors of their own.
using MonitorList = std::function<std::vector<ScreenRect>()>;
