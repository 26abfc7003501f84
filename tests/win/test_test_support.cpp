// The test support's own promises on Windows, seen under Wine with
// RunsUnderWine() faked: nothing a test does changes the user's PC.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "SystemDpi.h"
#include "TestSystem.h"

namespace {

std::optional<DWORD> LogPixels()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

TEST(RunsUnderWineFakedTest, GivesTheFakedAnswerWhileItLivesAndTheTrueOneAfter)
{
    const bool real = RunsUnderWine();
    {
        const RunsUnderWineFaked windows(false);
        EXPECT_FALSE(RunsUnderWine());
        {
            const RunsUnderWineFaked wine(true);
            EXPECT_TRUE(RunsUnderWine());
        }
        EXPECT_FALSE(RunsUnderWine());
    }
    EXPECT_EQ(RunsUnderWine(), real);
}

TEST(SystemDpiTest, MadeWhereTheTestsDoNotRunUnderWineItFailsTheTestAndWritesNothing)
{
    const std::optional<DWORD> before = LogPixels();
    // A dpi that no system has, so that a write would show.
    static const DWORD kOdd = before == 123u ? 124u : 123u;
    static bool made;
    {
        const RunsUnderWineFaked windows(false);
        EXPECT_NONFATAL_FAILURE(
            {
                const SystemDpi dpi(kOdd);
                made = dpi.Made();
            },
            "SystemDpi refused");
    }
    EXPECT_FALSE(made);
    EXPECT_EQ(LogPixels(), before);
}

TEST(SystemDpiTest, UnderWineItSetsTheValueAndPutsItBack)
{
    SKIP_ON_WINDOWS("writes HKCU\\Control Panel\\Desktop\\LogPixels, which only a Wine prefix may have changed");
    const std::optional<DWORD> before = LogPixels();
    const DWORD wanted = before == 144u ? 120u : 144u;
    {
        const SystemDpi dpi(wanted);
        EXPECT_TRUE(dpi.Made());
        EXPECT_EQ(LogPixels(), wanted);
    }
    EXPECT_EQ(LogPixels(), before);
}

} // namespace
