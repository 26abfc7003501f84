#pragma once
// Whether a date format can date copies at this moment, as the window and
// a batch judge it. The window refuses a format for any use; a batch judges
// it for its own mode only, so that a file written by hand still dates what
// it can.
#include <string>

#include "DatingRule.h"
#include "Reporter.h"
#include "System.h"

// The window's refusal of a format as a whole: its date text must be a
// usable name of at most kMaxNameUnits units. The message; empty when the
// format is accepted.
std::string WindowFormatRefusal(const std::string& pattern, const DateContext& ctx);

// A batch's verdict: with a date folder, the folder's name must be a usable
// name ("..", "NUL" or "a:b" would put the copy somewhere else entirely);
// with dated names, the date text must hold no character that names cannot
// hold.
bool BatchCanUse(const DatingRule& rule, const DateContext& ctx);

// The batch's verdict, told to the user naming the format when it refuses;
// true when nothing may be made.
bool RefuseUnusableFormat(const DatingRule& rule, const DateContext& ctx, Reporter& messages);
