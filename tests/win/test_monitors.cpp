#include <gtest/gtest.h>

#include <windows.h>

#include "Monitors.h"
#include "WindowPlace.h"

namespace {

constexpr int kWidth = 470;
constexpr int kHeight = 280;

struct Case {
    const char* what;
    RECT monitor;
    RECT work;
    ScreenRect area;
    ScreenPoint stored;
    ScreenPoint placed;
};

// The monitors are described here, never by changing the test machine's
// work area: a taskbar on each edge, on a monitor left of the primary one,
// and none (or one that hides itself).
TEST(PlaceArea, IsTheWorkAreaSoThatAStoredPlaceNeverOpensUnderTheTaskbar)
{
    const Case cases[] = {
        {"taskbar below", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, {100, 900}, {100, 1040 - kHeight}},
        {"taskbar above", {0, 0, 1920, 1080}, {0, 40, 1920, 1080}, {0, 40, 1920, 1080}, {100, 0}, {100, 40}},
        {"taskbar at the left", {0, 0, 1920, 1080}, {62, 0, 1920, 1080}, {62, 0, 1920, 1080}, {0, 100}, {62, 100}},
        {"taskbar at the right of a monitor left of the primary", {-1280, 0, 0, 1024}, {-1280, 0, -60, 1024},
         {-1280, 0, -60, 1024}, {-400, 100}, {-60 - kWidth, 100}},
        {"no taskbar", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {100, 1080 - kHeight},
         {100, 1080 - kHeight}},
    };
    for (const Case& c : cases) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        info.rcMonitor = c.monitor;
        info.rcWork = c.work;
        const ScreenRect area = PlaceAreaOf(info);
        EXPECT_EQ(area.left, c.area.left) << c.what;
        EXPECT_EQ(area.top, c.area.top) << c.what;
        EXPECT_EQ(area.right, c.area.right) << c.what;
        EXPECT_EQ(area.bottom, c.area.bottom) << c.what;
        const ScreenPoint placed = PlaceOnMonitors(c.stored, kWidth, kHeight, {area});
        EXPECT_EQ(placed.left, c.placed.left) << c.what;
        EXPECT_EQ(placed.top, c.placed.top) << c.what;
    }
}

} // namespace
