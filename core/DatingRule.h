#pragma once
// How the copies of one batch or one drop are dated, taken from the
// settings once where the batch or the drop starts and handed down.
#include <string>

// Where a dated name carries its date.
enum class DatePlace { Start, End };

// The settings file keeps the place as an integer: 0 is the start, every
// other value the end.
constexpr DatePlace DatePlaceOf(int setting) { return setting == 0 ? DatePlace::Start : DatePlace::End; }
constexpr int SettingOf(DatePlace place) { return place == DatePlace::Start ? 0 : 1; }

// Whose moment dates a copy: the batch's (today), or the item's own last
// write. The settings file keeps 1 for the item's time; any other value is
// today, so that a file written by hand dates as before.
enum class DateBasis { Today, Modified };

constexpr DateBasis DateBasisOf(int setting) { return setting == 1 ? DateBasis::Modified : DateBasis::Today; }
constexpr int SettingOf(DateBasis source) { return source == DateBasis::Modified ? 1 : 0; }

struct DatingRule {
    // True: into a sibling folder named with the date; false: a sibling
    // whose name carries the date.
    bool dateFolder;
    DatePlace place;
    std::string pattern;
    DateBasis source = DateBasis::Today;
};
