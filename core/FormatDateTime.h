#pragma once
#include <string>
#include <vector>
#include "DateTime.h"
#include "FormatSettings.h"

// The class library's date formatter: the pattern language of FormatDateTime.
// Pattern, names and result are UTF-8; a character of the pattern that is
// no element is copied whole.
std::string FormatDateTime(const std::string& pattern, const DateTime& t, const FormatSettings& fs);

// One element of a date text as the formatter gave it, with what the same
// element could give at another moment: the shape of a date text.
struct DateElement {
    enum class Kind { Text, Number, Name };
    Kind kind = Kind::Text;
    std::string text;                      // what it gives at this moment
    std::size_t fewestDigits = 0;          // Number: its digits at any moment,
    std::size_t mostDigits = 0;            // from fewest to most
    std::vector<std::string> names = {};   // Name: every name it can give
};

// The date text of the pattern at t, element by element; joined, the texts
// are FormatDateTime's result.
std::vector<DateElement> FormatDateElements(const std::string& pattern, const DateTime& t, const FormatSettings& fs);
