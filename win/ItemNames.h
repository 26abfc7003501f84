#pragma once
#include <windows.h>

#include <optional>
#include <string>

// An item handed over in UTF-16 (a drop, an argument) as the ANSI path the
// engine works on. A name that the code page cannot hold exactly is refused
// with a message naming it, owned by owner: copying it under a best-fit
// look-alike could date another file.
std::optional<std::string> ItemPathOrRefuse(const std::wstring& item, HWND owner);

std::wstring UnrepresentableNameMessage(const std::wstring& item);
// Tells the user that item is refused for its name.
void RefuseUnrepresentableName(const std::wstring& item, HWND owner);
