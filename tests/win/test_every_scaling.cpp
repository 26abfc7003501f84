// Both windows at every display scaling, made at that system dpi: the
// scaling a user sets in Windows' settings, which is the system's dpi from
// the next sign-in on.
#include <gtest/gtest.h>

#include "EveryScaling.h"

namespace {

// Wine only: it sets the system's dpi.
TEST(EveryScaling, BothWindowsAreWholeAtEverySystemDpiAfterEachDpiChangeAndOnAMonitorOfEachOtherDpi)
{
    ExpectWholeAtEverySystemDpi("EveryScaling.DISABLED_AtTheSystemDpiOfThisRun");
}

// Run by the test above only, in a process of its own at each dpi.
TEST(EveryScaling, DISABLED_AtTheSystemDpiOfThisRun)
{
    ExpectBothWindowsWholeAtTheSystemDpiOfThisRun();
}

} // namespace
