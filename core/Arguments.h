#pragma once
// What an argument of a batch stands for, decided on UTF-8 through the
// seams: the items a wildcard means, and the path that the copy engine
// takes for an argument.
#include <optional>
#include <string>
#include <vector>

#include "DatingRule.h"
#include "FileNames.h"
#include "LongNameFinder.h"
#include "System.h"

// Whether the last component of a typed path holds * or ?.
bool HasWildcard(const std::string& typed);

// An argument whose last component holds * or ? stands for every item that
// it matches and a user means, in the order Explorer shows them by name:
// not a hidden or system item, not a name the ordinary path cannot reach,
// not today's copy nor an earlier generation of another match, and in a
// drive's or a share's root no folder. What is left
// out for a reason the user may not see is said, naming the argument. Any
// other argument stands for itself.
std::vector<std::string> ExpandArgument(const std::string& argument, const DatingRule& rule, FileNames& names,
                                        const System& sys);

// An argument as the copy engine takes it: made absolute, without closing
// separators (a root keeps its own), resolved to long names. Nothing when it
// is refused; the user is then told through messages.
std::optional<std::string> ItemFromArgument(const std::string& argument, FileNames& names, LongNameFinder& finder,
                                            Reporter& messages);
