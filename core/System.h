#pragma once
#include <string>
#include "DateTime.h"
#include "FormatSettings.h"
#include "ProfileService.h"
#include "Shell.h"

// What dated names need: the clock and the regional data.
struct DateContext {
    const Clock& clock;
    const FormatSettings& formatSettings;
};

// Every seam through which the core reaches the machine. The program builds
// one from Windows; tests build their own.
struct System : DateContext {
    Shell& shell;
    ProfileService& profiles;
    std::string exeName;   // the module's full path, UTF-8; empty when it has no exact name
};
