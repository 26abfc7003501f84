#pragma once
#include <string>

// The running executable's full path in the ANSI code page. Where the code
// page cannot hold the long path, its 8.3 alias stands in: it names the same
// file, where a best-fit look-alike might name another.
std::string ModuleFileNameAnsi();
