#include "GtestLog.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// "[  FAILED  ] Suite.Name (12 ms)": the closing line of the test that ran,
// not the list that the summary repeats without the time.
bool ClosesTest(const std::string& line, const char* tag, const std::string& test)
{
    return !test.empty() && StartsWith(line, tag) && line.compare(13, test.size() + 2, test + " (") == 0;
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
