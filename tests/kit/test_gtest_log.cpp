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

// Each kind of test closes with its own failure line; every one is read,
// and the summary's list after the last test is not read again.
TEST(GtestLog, EveryKindOfFailedTestIsRead)
{
    struct Case { const char* test; const char* closing; };
    const Case cases[] = {
        {"A.Plain", "[  FAILED  ] A.Plain (3 ms)"},
        {"Cases/Table.Holds/1", "[  FAILED  ] Cases/Table.Holds/1, where GetParam() = 4 (0 ms)"},
        {"Table.Holds/0", "[  FAILED  ] Table.Holds/0, where GetParam() = (\"a (b)\", 2) (1 ms)"},
        {"Typed/0.Holds", "[  FAILED  ] Typed/0.Holds, where TypeParam = int (0 ms)"},
        {"Both/0.Holds/2", "[  FAILED  ] Both/0.Holds/2, where TypeParam = char and GetParam() = 7 (0 ms)"},
        {"A.NoTime", "[  FAILED  ] A.NoTime"},  // --gtest_print_time=0
    };
    for (const Case& c : cases) {
        const std::string closing = c.closing;
        const GtestLog log = ReadGtestLog(std::string("[ RUN      ] ") + c.test + "\r\n" + "x.cpp(1): error: wrong\r\n" +
                                          closing + "\r\n" +
                                          "[==========] 1 test from 1 test suite ran. (1 ms total)\r\n"
                                          "[  PASSED  ] 0 tests.\r\n"
                                          "[  FAILED  ] 1 test, listed below:\r\n" +
                                          closing.substr(0, closing.rfind(" (")) + "\r\n");
        ASSERT_EQ(log.failures.size(), 1u) << c.closing;
        EXPECT_EQ(log.failures[0].test, c.test);
        EXPECT_EQ(log.failures[0].message, "x.cpp(1): error: wrong") << c.closing;
        EXPECT_TRUE(log.unfinished.test.empty()) << c.closing;
    }
}

// A name that only begins like the running test's is another test's line.
TEST(GtestLog, ALongerNameDoesNotCloseTheRunningTest)
{
    const GtestLog log = ReadGtestLog("[ RUN      ] A.Holds\n[  FAILED  ] A.Holds2 (0 ms)\n");
    EXPECT_TRUE(log.failures.empty());
    EXPECT_EQ(log.unfinished.test, "A.Holds");
}

TEST(GtestLog, ExitCodesOfACrashAreShownInHexadecimalWithTheirName)
{
    struct Case { unsigned long code; const char* shown; };
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {0xC0000005, "0xC0000005 (access violation)"},
        {0xC00000FD, "0xC00000FD (stack overflow)"},
        {0xC0000409, "0xC0000409 (stack buffer overrun)"},
        {0x80000003, "0x80000003 (breakpoint)"},
        {0xC000001D, "0xC000001D (illegal instruction)"},
        {0xC0000094, "0xC0000094 (integer divide by zero)"},
        {0xC0000374, "0xC0000374 (heap corruption)"},
        {0xC0000135, "0xC0000135 (a DLL was not found)"},
        {0xC0001234, "0xC0001234"},
        // cmd's %errorlevel% of an access violation, as a signed number.
        {static_cast<unsigned long>(-1073741819L), "0xC0000005 (access violation)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExitCodeText(c.code), c.shown) << c.code;
}

TEST(GtestLog, NoOutputIsNoSummary)
{
    const GtestLog log = ReadGtestLog("");
    EXPECT_EQ(log.ran, -1);
    EXPECT_TRUE(log.failures.empty() && log.skips.empty() && log.unfinished.test.empty());
}

} // namespace
