// The item's last-write time as the real file system gives it: in local
// time by the zone's rule for that moment, and nothing for a missing item.
#include <gtest/gtest.h>

#include <windows.h>

#include "WinFileSystem.h"
#include "WinTestBed.h"
#include "WinText.h"

namespace {

FILETIME FileTimeOf(const SYSTEMTIME& utc)
{
    FILETIME ft{};
    EXPECT_TRUE(SystemTimeToFileTime(&utc, &ft));
    return ft;
}

TEST(ItemWriteTime, IsTheLocalTimeOfThatMomentWhateverTheSeason)
{
    const TempFolder temp;
    const std::wstring path = temp.Wide() + L"report.doc";
    WriteBytes(path, "x");
    WinFileSystem files;
    // A winter's and a summer's moment: each by the zone's rule of its own
    // season, which FileTimeToLocalFileTime would not give.
    for (const SYSTEMTIME utc : {SYSTEMTIME{2019, 1, 2, 15, 23, 50, 0, 0}, SYSTEMTIME{2019, 7, 1, 4, 0, 10, 5, 0}}) {
        ASSERT_TRUE(SetWriteTime(path, FileTimeOf(utc)));
        SYSTEMTIME local{};
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
        const std::optional<DateTime> got = files.LastWriteTime(WideToUtf8(path));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->year, local.wYear);
        EXPECT_EQ(got->month, local.wMonth);
        EXPECT_EQ(got->day, local.wDay);
        EXPECT_EQ(got->hour, local.wHour);
        EXPECT_EQ(got->minute, local.wMinute);
        EXPECT_EQ(got->second, local.wSecond);
    }
}

TEST(ItemWriteTime, AMissingItemHasNoneAndAFolderHasItsOwn)
{
    const TempFolder temp;
    WinFileSystem files;
    EXPECT_FALSE(files.LastWriteTime(WideToUtf8(temp.Wide() + L"nosuch.doc")).has_value());
    EXPECT_TRUE(files.LastWriteTime(WideToUtf8(temp.Wide().substr(0, temp.Wide().size() - 1))).has_value());
}

} // namespace
