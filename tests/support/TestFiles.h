#pragma once
// Files that the tests read, found beside the test program: the build copies
// them there, and so does the test kit, so no folder of the build machine is
// compiled into a test.
#include <filesystem>

// The folder of the running test program.
std::filesystem::path TestProgramFolder();

// A file of that folder.
std::filesystem::path BesideTestProgram(const char* name);
