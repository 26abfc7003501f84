#pragma once
#include <string>
#include "CodePage.h"
#include "DateTime.h"
#include "FormatSettings.h"

// The class library's date formatter: the pattern language of FormatDateTime. Texts are ANSI bytes.
std::string FormatDateTime(const std::string& pattern, const DateTime& t, const FormatSettings& fs, const CodePage& cp);
