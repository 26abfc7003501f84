#pragma once
#include <string>
#include "Shell.h"

// True when path names an existing folder.
bool IsDirectory(const std::string& path, Shell& shell);
