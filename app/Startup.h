#pragma once
// Start-up: the settings are read, then either the main window runs until
// it closes (no arguments) or each argument is dated in turn (batch mode,
// no window of its own). Always gives 0, the process's exit code.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "LongNameFinder.h"
#include "System.h"

int RunTomelo(TApplication& application, const System& sys, LongNameFinder& finder, const std::wstring& commandLine);

// An argument whose last component holds * or ? stands for every item that
// it matches and a user means (not a hidden or system item, not a match by
// its short alias, not today's copy in the mode of the settings), sorted by
// name, ordinal and ignoring case, so that every file system gives one
// order; none when it matches nothing. Any other argument stands for itself.
std::vector<std::wstring> ExpandWildcards(const std::wstring& argument, const std::string& datePattern,
                                          const System& sys);

// An argument as the copy engine takes it: made absolute as Windows does for
// a prompt (a relative name against the current folder, C:name against
// drive C's), without closing separators (a root keeps its own), in UTF-8
// and resolved to long names. Nothing when the name is not valid UTF-16;
// the user is then told through messages.
std::optional<std::string> ItemFromArgument(const std::wstring& argument, LongNameFinder& finder, Shell& messages);
