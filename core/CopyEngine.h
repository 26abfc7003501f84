#pragma once
#include <string>
#include <string_view>
#include "System.h"

// The product's warning that names a path (or a format, or a name): the
// sentence, then the path in lines; owned like the shell's dialogs.
void WarnNaming(Shell& shell, std::string_view sentence, std::string_view path);

// Whether the settings' format makes a usable name at this moment: in folder
// mode the date folder's name is one, in file-name mode the date text holds
// no character that names cannot hold. When not, the user is told, naming
// the format, and nothing may be made.
bool RefuseUnusableFormat(const std::string& pattern, const System& sys);

// How an item's copy ended for the items after it: a cancel in the shell's
// dialogs ends the whole batch.
enum class ItemOutcome { GoOn, Cancelled };

// The dated copy of one file or folder in the mode of the settings. Returns
// when the shell's copy, with all its questions, is over; raises nothing.
ItemOutcome ProcessItem(std::string path, std::string pattern, const System& sys);
// Folder mode: into the sibling folder of that name, made when missing and
// only for an item that exists (a missing item is the shell's to report).
// A folder made for a copy that was cancelled or failed is removed again
// while it is empty.
ShellResult CopyIntoDateFolder(std::string path, std::string folder, bool itemExists, const System& sys);
// File-name mode: to the sibling of that name. A folder item whose dated
// sibling is already a folder is copied onto it, never into it.
ShellResult CopyWithDatedName(std::string path, std::string newName, bool itemIsFolder, const System& sys);
// One shell copy; every exception is dropped (as a failure), the shell
// reports its own.
ShellResult CopyItem(std::string source, std::string destination, const System& sys);
// Fills the shell request and runs it; the shell's result.
ShellResult ShellFileOperation(unsigned function, std::string source, std::string destination, const System& sys);

// Whether the item is one that ProcessItem makes today in the mode of the
// settings: today's date folder, or an item whose dated name is its own.
bool IsTodaysCopy(const std::string& path, bool isFolder, const std::string& pattern, const System& sys);

// Where the item's copy would be made: the date folder's entry of its name,
// or its dated sibling; empty where the item is refused for its name.
std::string CopyPathOf(const std::string& path, const std::string& pattern, const System& sys);
