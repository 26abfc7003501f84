#include "GtestLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// "[  FAILED  ] Suite.Name (12 ms)": the closing line of the test that ran,
// not the list that the summary repeats after the last test. A failed
// parameterised or typed test's line goes on with ", where GetParam() = …"
// or ", where TypeParam = …" before the time.
bool ClosesTest(const std::string& line, const char* tag, const std::string& test)
{
    if (test.empty() || !StartsWith(line, tag) || line.compare(13, test.size(), test) != 0)
        return false;
    const std::string rest = line.substr(13 + test.size());
    return StartsWith(rest, " (") || StartsWith(rest, ", where ") || rest.empty();
}

} // namespace

GtestLog ReadGtestLog(const std::string& output)
{
    GtestLog log;
    std::istringstream in(output);
    std::string line;
    std::string test;
    std::string message;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (StartsWith(line, "[ RUN      ] ")) {
            test = line.substr(13);
            message.clear();
        } else if (StartsWith(line, "[       OK ] ")) {
            test.clear();
        } else if (ClosesTest(line, "[  FAILED  ] ", test)) {
            log.failures.push_back({test, message});
            test.clear();
        } else if (ClosesTest(line, "[  SKIPPED ] ", test)) {
            log.skips.push_back({test, message});
            test.clear();
        } else if (StartsWith(line, "[==========] ") && line.find(" ran.") != std::string::npos) {
            log.ran = std::max(log.ran, 0) + std::atoi(line.c_str() + 13);
            test.clear();
        } else if (StartsWith(line, "[  PASSED  ] ")) {
            log.passed += std::atoi(line.c_str() + 13);
        } else if (!test.empty()) {
            message += (message.empty() ? "" : "\n") + line;
        }
    }
    if (!test.empty())
        log.unfinished = {test, message};
    return log;
}

std::string ExitCodeText(unsigned long code)
{
    // The codes a crashed Windows program ends with (NTSTATUS), named as a
    // maintainer would look them up.
    struct Name { unsigned long code; const char* name; };
    static const Name names[] = {
        {0x80000003, "breakpoint"},
        {0x80000004, "single step"},
        {0xC0000005, "access violation"},
        {0xC000001D, "illegal instruction"},
        {0xC0000025, "noncontinuable exception"},
        {0xC000008C, "array bounds exceeded"},
        {0xC000008E, "floating-point divide by zero"},
        {0xC0000094, "integer divide by zero"},
        {0xC0000095, "integer overflow"},
        {0xC0000096, "privileged instruction"},
        {0xC00000FD, "stack overflow"},
        {0xC0000135, "a DLL was not found"},
        {0xC0000139, "an entry point was not found"},
        {0xC0000142, "a DLL failed to initialise"},
        {0xC000013A, "ended by Ctrl+C"},
        {0xC0000374, "heap corruption"},
        {0xC0000409, "stack buffer overrun"},
        {0xC0000417, "invalid parameter to the C runtime"},
        {0xE06D7363, "C++ exception of Visual C++"},
    };
    code &= 0xFFFFFFFFul;
    // Small codes are the program's own (GoogleTest's 1); the high ones
    // are statuses, which read only in hexadecimal.
    if (code < 0x10000000ul)
        return std::to_string(code);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", code);
    for (const Name& n : names)
        if (n.code == code)
            return std::string(hex) + " (" + n.name + ")";
    return hex;
}
