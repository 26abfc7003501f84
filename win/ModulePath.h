#pragma once
#include <string>

// The running executable's full path in the ANSI code page. Where the code
// page cannot hold the long path, its 8.3 alias stands in: it names the same
// file, where a best-fit look-alike might name another.
std::string ModuleFileNameAnsi();

// Any path in the ANSI code page: itself where the code page holds it, else
// its 8.3 alias; empty when neither can be had.
std::string AnsiPathOrAlias(const std::wstring& path);
