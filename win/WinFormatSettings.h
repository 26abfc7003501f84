#pragma once
#include "FormatSettings.h"

// The user's regional settings, in UTF-8, as the date formatter
// wants them.
FormatSettings LoadFormatSettings();
