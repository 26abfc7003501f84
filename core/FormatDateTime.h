#pragma once
#include <string>
#include "DateTime.h"
#include "FormatSettings.h"

// The class library's date formatter: the pattern language of FormatDateTime.
// Pattern, names and result are UTF-8; a character of the pattern that is
// no element is copied whole.
std::string FormatDateTime(const std::string& pattern, const DateTime& t, const FormatSettings& fs);
