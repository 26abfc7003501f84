#pragma once
// What a GoogleTest program's output says: how many tests passed, failed and
// were skipped, with each failure's messages and each skip's reason. The
// outputs of several programs one after another (ctest's log) add up.
#include <string>
#include <vector>

struct GtestOutcome {
    std::string test;     // Suite.Name
    std::string message;  // the lines the test printed, without CRs
};

struct GtestLog {
    int ran = -1;  // -1: no closing summary (the program died)
    int passed = 0;
    std::vector<GtestOutcome> failures;
    std::vector<GtestOutcome> skips;
    GtestOutcome unfinished;  // a test that began and never ended, if any
};

GtestLog ReadGtestLog(const std::string& output);

// A program's exit code as the report shows it: its own small codes in
// decimal, a status (a crash) in hexadecimal with its name where it is a
// common one: "0xC0000005 (access violation)".
std::string ExitCodeText(unsigned long code);
