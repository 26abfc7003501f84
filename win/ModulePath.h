#pragma once
#include <string>

// The running executable's full path, UTF-8, whatever its length and
// whatever characters its folders hold.
std::string ModuleFileNameUtf8();
