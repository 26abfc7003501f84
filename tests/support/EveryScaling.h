#pragma once
// Both of the program's windows at each display scaling that Windows offers
// a user, from 100 % to 250 %, made at that system dpi. Wine takes the
// system's dpi from the registry when a program starts (SystemDpi), so each
// dpi is a run of its own of the test program, which runs one test in it.
#include <windows.h>

#include <string>

inline constexpr UINT kScalingDpis[] = {96, 120, 144, 168, 192, 240};

// Under Wine: this test program once for each dpi of the table, with the
// system's dpi set to it, running only `test`, which must pass there.
// Skipped on Windows, where the system's dpi is the user's own setting and
// changes at the next sign-in only.
void ExpectWholeAtEverySystemDpi(const std::string& test);

// The test that the one above runs, in a run that it started (elsewhere
// skipped): per-monitor aware as tomelo.exe is, the main window (its stored
// place off the work area's far corner) and the extended settings dialog
// made at the system's dpi, then sent each dpi of the table as Windows
// sends a window onto a monitor of that dpi; then both made on a second
// monitor of each other dpi of the table. Each time both are whole
// (WholeAt) and the main window lies whole on its monitor's work area.
void ExpectBothWindowsWholeAtTheSystemDpiOfThisRun();
