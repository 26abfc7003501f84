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

TEST(BatchOwner, StandsAtTheCentreOfTheMonitorUnderTheCursor)
{
    const ScreenRect primary{0, 0, 1920, 1040};       // a work area above the taskbar
    const ScreenRect right{1920, 0, 3840, 2120};
    const ScreenRect left{-1280, 200, 0, 1224};
    struct Case { const char* what; ScreenPoint cursor; ScreenPoint expected; };
    const Case cases[] = {
        {"primary", {100, 100}, {960, 520}},
        {"right", {3000, 50}, {2880, 1060}},
        {"left", {-5, 900}, {-640, 712}},
        {"between monitors, nearest", {-100, 50}, {960, 520}},
        {"between monitors, nearer the left", {-100, 190}, {-640, 712}},
        {"below all", {2500, 5000}, {2880, 1060}},
    };
    for (const Case& c : cases) {
        const ScreenPoint p = CentreOfMonitorAt(c.cursor, {primary, right, left});
        EXPECT_EQ(p.left, c.expected.left) << c.what;
        EXPECT_EQ(p.top, c.expected.top) << c.what;
    }
    const ScreenPoint none = CentreOfMonitorAt({7, 9}, {});
    EXPECT_EQ(none.left, 7);
    EXPECT_EQ(none.top, 9);
}

} // namespace
