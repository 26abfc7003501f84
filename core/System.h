#pragma once
#include <string>
#include "DateTime.h"
#include "FormatSettings.h"
#include "ProfileService.h"
#include "Copier.h"
#include "FileSystem.h"
#include "Reporter.h"

// What dated names need: the clock and the regional data.
struct DateContext {
    const Clock& clock;
    const FormatSettings& formatSettings;
};

// Every seam through which the core reaches the machine. The program builds
// one from Windows; tests build their own.
struct System : DateContext {
    FileSystem& files;
    Copier& copier;
    Reporter& reporter;
    ProfileService& profiles;
    std::string exeName;   // the module's full path, UTF-8; empty when it has no exact name
};
