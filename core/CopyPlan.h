#pragma once
// Where one item's copy goes under a dating rule, worked out from its path
// and the moment alone: the copy, the meetings and the wildcards' view of
// today's copies all ask this, so that they never disagree. Whether the
// folders exist is asked of the disk when the copy is made, never here.
#include <memory>
#include <string>

#include "DatingRule.h"
#include "System.h"

class WalkedFolder;

struct CopyPlan {
    // The copy's path: the date folder's entry of the item's name, or the
    // dated sibling. Empty when the item is refused.
    std::string destination;
    // With a date folder: the folder that the copy goes into.
    std::string dateFolder;
    // The item's name is its copy's own: the date folder's name (a folder
    // of that name is today's date folder), or a name that dating leaves as
    // it is.
    bool namedAsItsCopy = false;
    // Why no copy can be made, as the message that says so; empty when the
    // copy may be tried.
    std::string refusal;

    // A folder's walk made to date it by its own time: the copy's measure
    // takes it rather than walking again.
    std::shared_ptr<const WalkedFolder> walked = nullptr;

    bool Refused() const { return !refusal.empty(); }
};

// The plan of the item at path (a full path in its long form).
CopyPlan PlanCopy(const std::string& path, const DatingRule& rule, const DateContext& ctx);

// Whether the item is the copy that its plan names: in folder mode a folder
// of the date folder's name, else an item whose dated name is its own.
bool NamesItsOwnCopy(const CopyPlan& plan, bool isFolder, const DatingRule& rule);

// Whether the item is one that its own dating makes today: today's date
// folder, or an item whose dated name is its own.
bool IsTodaysCopy(const std::string& path, bool isFolder, const DatingRule& rule, const DateContext& ctx);
