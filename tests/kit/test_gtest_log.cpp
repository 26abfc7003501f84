// The test kit's reading of a test program's output, for its report.
#include <gtest/gtest.h>

#include "GtestLog.h"

namespace {

TEST(GtestLog, CountsAndKeepsEachFailuresMessagesAndEachSkipsReason)
{
    const GtestLog log = ReadGtestLog(
        "Running main() from gtest_main.cc\r\n"
        "[==========] Running 3 tests from 1 test suite.\r\n"
        "[ RUN      ] A.Passes\r\n"
        "[       OK ] A.Passes (0 ms)\r\n"
        "[ RUN      ] A.Fails\r\n"
        "x.cpp(3): error: Expected equality of these values:\r\n"
        "  1\r\n"
        "[  FAILED  ] A.Fails (1 ms)\r\n"
        "[ RUN      ] A.Skips\r\n"
        "x.cpp(9): Skipped\r\n"
        "needs the system code page 932\r\n"
        "[  SKIPPED ] A.Skips (0 ms)\r\n"
        "[==========] 3 tests from 1 test suite ran. (5 ms total)\r\n"
        "[  PASSED  ] 1 test.\r\n"
        "[  SKIPPED ] 1 test, listed below:\r\n"
        "[  SKIPPED ] A.Skips\r\n"
        "[  FAILED  ] 1 test, listed below:\r\n"
        "[  FAILED  ] A.Fails\r\n");
    EXPECT_EQ(log.ran, 3);
    EXPECT_EQ(log.passed, 1);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0].test, "A.Fails");
    EXPECT_EQ(log.failures[0].message, "x.cpp(3): error: Expected equality of these values:\n  1");
    ASSERT_EQ(log.skips.size(), 1u);
    EXPECT_EQ(log.skips[0].test, "A.Skips");
    EXPECT_EQ(log.skips[0].message, "x.cpp(9): Skipped\nneeds the system code page 932");
    EXPECT_TRUE(log.unfinished.test.empty());
}

TEST(GtestLog, AProgramThatDiesNamesTheTestItDiedIn)
{
    const GtestLog log = ReadGtestLog(
        "[ RUN      ] A.Passes\n"
        "[       OK ] A.Passes (0 ms)\n"
        "[ RUN      ] A.Crashes\n"
        "about to fall\n");
    EXPECT_EQ(log.ran, -1);
    EXPECT_TRUE(log.failures.empty());
    EXPECT_EQ(log.unfinished.test, "A.Crashes");
    EXPECT_EQ(log.unfinished.message, "about to fall");
}

TEST(GtestLog, TheOutputsOfSeveralProgramsAddUp)
{
    const std::string one = "[ RUN      ] A.One\n[       OK ] A.One (0 ms)\n"
                            "[==========] 1 test from 1 test suite ran. (1 ms total)\n[  PASSED  ] 1 test.\n";
    const std::string two = "[ RUN      ] B.One\n[       OK ] B.One (0 ms)\n[ RUN      ] B.Two\nwrong\n"
                            "[  FAILED  ] B.Two (0 ms)\n"
                            "[==========] 2 tests from 1 test suite ran. (1 ms total)\n[  PASSED  ] 1 test.\n";
    const GtestLog log = ReadGtestLog(one + two);
    EXPECT_EQ(log.ran, 3);
    EXPECT_EQ(log.passed, 2);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0].test, "B.Two");
}

TEST(GtestLog, NoOutputIsNoSummary)
{
    const GtestLog log = ReadGtestLog("");
    EXPECT_EQ(log.ran, -1);
    EXPECT_TRUE(log.failures.empty() && log.skips.empty() && log.unfinished.test.empty());
}

} // namespace
