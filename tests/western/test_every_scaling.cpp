// Both windows at every display scaling on an English Windows, whose fonts
// stand in for the Japanese faces that the windows ask for: every text still
// fits its control.
#include <gtest/gtest.h>

#include "EveryScaling.h"
#include "Western.h"

namespace {

class WesternScaling : public WesternTest {};

// Wine only: it sets the system's dpi.
TEST_F(WesternScaling, BothWindowsAreWholeAtEverySystemDpiAfterEachDpiChangeAndOnAMonitorOfEachOtherDpi)
{
    ExpectWholeAtEverySystemDpi("WesternScaling.DISABLED_AtTheSystemDpiOfThisRun");
}

// Run by the test above only, in a process of its own at each dpi.
TEST_F(WesternScaling, DISABLED_AtTheSystemDpiOfThisRun)
{
    ExpectBothWindowsWholeAtTheSystemDpiOfThisRun();
}

} // namespace
