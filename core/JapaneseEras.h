#pragma once
#include <vector>

#include "FormatSettings.h"

// The eras of the Japanese calendar with their first days, oldest first:
// the program's own table, so that "g" and "e" give the same on every
// system, whatever its regional settings hold.
const std::vector<Era>& JapaneseEras();
