#pragma once
// Start-up: the settings are read, then either the main window runs until
// it closes (no arguments) or each argument is dated in turn (batch mode,
// no window of its own). Always gives 0, the process's exit code.
#include <windows.h>

#include <string>

#include "Application.h"
#include "FileNames.h"
#include "LongNameFinder.h"
#include "System.h"

int RunTomelo(TApplication& application, const System& sys, FileNames& names, LongNameFinder& finder,
              const std::wstring& commandLine);
