#pragma once
#include <string>

// Whether a name matches a pattern as the file search matches a long name:
// ignoring case, "*" any run and "?" one character, with the old rules of
// the prompt that the search keeps ("*.*" matches a name without a dot,
// "*." only such names, "a?.txt" also "a.txt"). The search also matches
// the short 8.3 alias, which this never sees.
bool MatchesWildcard(const std::wstring& pattern, const std::wstring& name);
