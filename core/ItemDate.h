#pragma once
// The date of one item's copy under the rule's source: the batch's moment,
// or the item's own last write. The plan, the meetings and the wildcards
// ask here, so that an item is dated the same everywhere.
#include <string>

#include "CopyPlan.h"
#include "DatingRule.h"
#include "System.h"

// The plan of the item's copy dated by the rule's source. With the item's
// time (of a folder, the newest of everything its copy takes, found by the
// walk that the plan carries to the copy's measure), an item whose time
// cannot be read, or that the pattern cannot show
// (a date before the first era with an era's name), is refused.
CopyPlan PlanItemCopy(const std::string& path, const DatingRule& rule, const System& sys);

// Whether a match of a wildcard is its own copy under the rule's source:
// today's copy, or, with the item's time, the copy named by its own time.
bool IsItsOwnCopy(const std::string& path, bool isFolder, const DatingRule& rule, const System& sys);
