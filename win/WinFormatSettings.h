#pragma once
#include "AnsiConverter.h"
#include "FormatSettings.h"

// The user's regional settings, in UTF-8, as the date formatter
// wants them.
FormatSettings LoadFormatSettings();
// The same, with the eras that this code page and conversion can hold.
FormatSettings LoadFormatSettings(const AnsiConverter& ansi);
