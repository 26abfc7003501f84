#include <gtest/gtest.h>

#include <vector>

#include "WindowPlace.h"

namespace {

constexpr int kWidth = 470;
constexpr int kHeight = 280;

struct Case {
    const char* what;
    std::vector<ScreenRect> monitors;
    ScreenPoint stored;
    ScreenPoint expected;
};

TEST(PlaceOnMonitors, KeepsTheWindowOnTheMonitorThatShouldShowIt)
{
    const ScreenRect single{0, 0, 1280, 1024};
    const ScreenRect primary{0, 0, 1920, 1080};
    const ScreenRect leftOfPrimary{-1920, 0, 0, 1080};
    const ScreenRect rightOfPrimary{1920, 0, 3840, 1080};
    const ScreenRect smallRight{1920, 0, 3200, 720};
    const ScreenRect aboveLeft{-1280, -1024, 0, 0};
    const Case cases[] = {
        // One monitor: never past its far edges, never before 0, and 0 wins.
        {"inside", {single}, {50, 40}, {50, 40}},
        {"below and left", {single}, {-20, 100000}, {0, 1024 - kHeight}},
        {"right and above", {single}, {100000, -1}, {1280 - kWidth, 0}},
        {"on the edges", {single}, {1280 - kWidth, 1024 - kHeight}, {1280 - kWidth, 1024 - kHeight}},
        {"larger than the screen", {{0, 0, 400, 200}}, {30, 30}, {0, 0}},
        // Several.
        {"left of the primary", {primary, leftOfPrimary}, {-1500, 100}, {-1500, 100}},
        {"left monitor gone", {primary}, {-1500, 100}, {0, 100}},
        {"right monitor gone", {primary}, {2500, 300}, {1920 - kWidth, 300}},
        {"mostly right", {primary, rightOfPrimary}, {1800, 100}, {1920, 100}},
        {"mostly primary", {primary, rightOfPrimary}, {1600, 100}, {1920 - kWidth, 100}},
        // Inside the virtual screen, partly where no monitor shows it.
        {"below a smaller monitor", {primary, smallRight}, {2000, 600}, {2000, 720 - kHeight}},
        {"nearest of none", {primary, aboveLeft}, {-3000, -500}, {-1280, -500}},
        {"nearest below", {primary, aboveLeft}, {100, 5000}, {100, 1080 - kHeight}},
        {"no monitors", {}, {-7, 9}, {-7, 9}},
    };
    for (const Case& c : cases) {
        const ScreenPoint p = PlaceOnMonitors(c.stored, kWidth, kHeight, c.monitors);
        EXPECT_EQ(p.left, c.expected.left) << c.what;
        EXPECT_EQ(p.top, c.expected.top) << c.what;
    }
}

} // namespace
