#pragma once
#include <optional>
#include <string>

#include "Reporter.h"

// An item handed over in UTF-16 (a drop, an argument) as the UTF-8 path the
// engine works on. A name that is not valid UTF-16 (an unpaired surrogate,
// which NTFS allows) has no UTF-8 form and is refused with a message naming
// it, shown through messages with the owner that its road needs: a
// stand-in character could name another file.
std::optional<std::string> ItemPathOrRefuse(const std::wstring& item, Reporter& messages);

// Tells the user that item is refused for its name.
void RefuseInvalidName(const std::wstring& item, Reporter& messages);
