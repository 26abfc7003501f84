#pragma once

// A point of the start reached, by name. In the program it does nothing; a
// bench build links bench/startup_phases.cpp instead, which keeps the time
// of each mark where bench/launch.cpp --phases reads it, so that the time
// of a start can be split into its phases by measurement.
void MarkPhase(const char* name);
