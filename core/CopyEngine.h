#pragma once
#include <string>
#include "System.h"

// The dated copy of one file or folder in the mode of the settings. Returns
// when the shell's copy, with all its questions, is over; raises nothing.
void ProcessItem(std::string path, std::string pattern, const System& sys);
// Folder mode: into the sibling folder of that name, made when missing.
void CopyIntoDateFolder(std::string path, std::string folder, const System& sys);
// File-name mode: to the sibling of that name.
void CopyWithDatedName(std::string path, std::string newName, const System& sys);
// One shell copy; every exception is dropped, the shell reports failures.
void CopyItem(std::string source, std::string destination, const System& sys);
// Fills the shell request and runs it; the shell's result.
int ShellFileOperation(unsigned function, std::string source, std::string destination, const System& sys);

// The text of the message that refuses a copy under the item's own name.
std::string SameNameMessage(const std::string& newName, const CodePage& cp);
