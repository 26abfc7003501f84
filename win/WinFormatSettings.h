#pragma once
#include "FormatSettings.h"

// The user's regional settings, in the ANSI code page, as the date formatter
// wants them.
FormatSettings LoadFormatSettings();
