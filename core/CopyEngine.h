#pragma once
#include <string>
#include "CopyPlan.h"
#include "DatingRule.h"
#include "System.h"

// How an item's copy ended for the items after it: after a cancel in the
// shell's dialogs the user says whether the batch goes on.
enum class ItemOutcome { GoOn, Cancelled };

// The dated copy of one file or folder under the rule: its plan, then what
// the disk says (the item, the date folder, what stands at the copy's
// name). The format is the caller's to refuse, once for a batch or a drop.
// Returns when the shell's copy, with all its questions, is over; raises
// nothing.
ItemOutcome ProcessItem(const std::string& path, const DatingRule& rule, const System& sys);
// The same with the item's plan made already (a batch plans every item once).
ItemOutcome ProcessItem(const std::string& path, const CopyPlan& plan, const System& sys);
// Folder mode: into the plan's date folder, made when missing and only for
// an item that exists (a missing item is the shell's to report). A folder
// made for a copy that was cancelled or failed is removed again while it is
// empty.
ShellResult CopyIntoDateFolder(const std::string& path, const CopyPlan& plan, bool itemExists, const System& sys);
// File-name mode: to the dated sibling. A folder item whose dated sibling
// is already a folder is copied onto it, never into it.
ShellResult CopyWithDatedName(const std::string& path, const std::string& destination, bool itemIsFolder,
                              const System& sys);
// One shell copy; every exception is dropped (as a failure), the shell
// reports its own.
ShellResult CopyItem(std::string source, std::string destination, const System& sys);
// Fills the shell request and runs it; the shell's result.
ShellResult ShellFileOperation(unsigned function, std::string source, std::string destination, const System& sys);
