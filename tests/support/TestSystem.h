#pragma once
// Where a test runs: on Windows itself or under Wine, and on which code
// page. A test whose expectation differs between the two names both; one
// that needs a system of its own is skipped elsewhere, with the reason.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

// Whether ntdll.dll exports wine_get_version, as only Wine's does, unless a
// RunsUnderWineFaked says otherwise.
bool RunsUnderWine();

// While it lives, RunsUnderWine() gives `wine`: a test of the test support
// sees what the support does on the other system. It changes nothing else.
class RunsUnderWineFaked {
public:
    explicit RunsUnderWineFaked(bool wine);
    ~RunsUnderWineFaked();
    RunsUnderWineFaked(const RunsUnderWineFaked&) = delete;
    RunsUnderWineFaked& operator=(const RunsUnderWineFaked&) = delete;

private:
    int previous_;
};
// Wine's version ("8.0"), or empty on Windows.
std::string WineVersion();

// Why a test that needs the system code page `needed` cannot run here, or
// empty when GetACP() gives it.
std::string CodePageMismatch(UINT needed);
// Whether this run is in a Wine prefix that the suite made for that code
// page (TOMELO_WINE_SYSTEM picks it; the UTF-8 one comes from the test
// program's manifest, which Wine always honours): there a mismatch is a
// fault, not a reason to skip.
bool WinePrefixPromises(UINT codePage);

// Why an end-to-end test that writes the user's own Desktop and Send To
// folders does not run here, or empty: under Wine those folders belong to a
// throwaway prefix; on Windows they are the user's, used only when
// TOMELO_TESTS_USE_MY_FOLDERS=1 says the machine is a throwaway one.
std::string MyFoldersRefused();

// Each returns from the test (or its SetUp) as skipped, saying why.
#define SKIP_UNLESS_CODE_PAGE(codePage)                                          \
    do {                                                                         \
        if (const std::string why_ = CodePageMismatch(codePage); !why_.empty()) { \
            if (WinePrefixPromises(codePage))                                    \
                FAIL() << why_ << ", in the Wine prefix made for it";            \
            GTEST_SKIP() << why_;                                                \
        }                                                                        \
    } while (0)

#define SKIP_ON_WINDOWS(reason)                                  \
    do {                                                         \
        if (!RunsUnderWine())                                    \
            GTEST_SKIP() << "not on Windows itself: " << reason; \
    } while (0)

#define SKIP_UNDER_WINE(reason)                         \
    do {                                                \
        if (RunsUnderWine())                            \
            GTEST_SKIP() << "not under Wine: " << reason; \
    } while (0)

#define SKIP_UNLESS_MY_FOLDERS_MAY_BE_USED()                                    \
    do {                                                                       \
        if (const std::string why_ = MyFoldersRefused(); !why_.empty()) \
            GTEST_SKIP() << why_;                                              \
    } while (0)
