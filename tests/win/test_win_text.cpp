#include <gtest/gtest.h>

#include "WinCodePage.h"
#include "WinFormatSettings.h"
#include "WinTestBed.h"
#include "WinText.h"
#include "uGlobal.h"

namespace {

TEST(WinText, TheTestBedRunsOnTheJapaneseCodePage)
{
    EXPECT_EQ(GetACP(), 932u);
}

TEST(WinText, AnsiConversionNeverFallsBackToALookAlike)
{
    EXPECT_EQ(WideToAnsi(L"report.doc"), std::optional<std::string>("report.doc"));
    EXPECT_EQ(WideToAnsi(L"報告書"), std::optional<std::string>("\x95\xf1\x8d\x90\x8f\x91"));
    EXPECT_EQ(WideToAnsi(L"表"), std::optional<std::string>("\x95\x5c"));
    EXPECT_EQ(WideToAnsi(L""), std::optional<std::string>(""));
    // Best-fit would make "cafe", another file, and the yen sign a backslash.
    EXPECT_EQ(WideToAnsi(L"café.txt"), std::nullopt);
    EXPECT_EQ(WideToAnsi(L"a\u00a5b"), std::nullopt);
    EXPECT_EQ(WideToAnsi(L"\U0001F600"), std::nullopt);
}

TEST(WinText, Utf8AndWideRoundTrip)
{
    const std::string utf8 = "トメロ 日付 \xF0\x9F\x98\x80";
    EXPECT_EQ(WideToUtf8(Utf8ToWide(utf8)), utf8);
    EXPECT_EQ(Utf8ToWide("トメロ"), L"トメロ");
    EXPECT_EQ(AnsiToWide("\x95\x5c"), L"表");
}

TEST(WinText, CodePageKnowsShiftJisLeadBytes)
{
    const WinCodePage cp;
    EXPECT_TRUE(cp.IsLeadByte(0x95));
    EXPECT_TRUE(cp.IsLeadByte(0xE0));
    EXPECT_FALSE(cp.IsLeadByte('A'));
    EXPECT_FALSE(cp.IsLeadByte(0xA0));  // a half-width katakana byte stands alone
    EXPECT_EQ(cp.ToUtf8("\x95\x5c"), "表");
}

TEST(WinFormatSettings, JapaneseLocaleGivesItsNamesAndEras)
{
    const FormatSettings fs = LoadFormatSettings();
    EXPECT_EQ(fs.dateSeparator, '/');
    EXPECT_EQ(fs.timeSeparator, ':');
    EXPECT_EQ(AnsiToWide(fs.longDayNames[6]), L"土曜日");
    ASSERT_FALSE(fs.eras.empty());
    EXPECT_EQ(AnsiToWide(fs.eras.back().name), L"令和");
    // Meiji counts from the first day of 1868, as Windows' own era data has it.
    EXPECT_EQ(AnsiToWide(fs.eras.front().name), L"明治");
    EXPECT_EQ(fs.eras.front().startYear, 1868);
    EXPECT_EQ(fs.eras.front().startMonth, 1);
    EXPECT_EQ(fs.eras.front().startDay, 1);

    RealSystem real;
    const std::string pattern = *WideToAnsi(L"ggee'年'mm'月'dd'日'(ddd)");
    EXPECT_EQ(AnsiToWide(MakeDateText(pattern, real.system)), L"平成16年02月14日(土)");
    EXPECT_EQ(MakeDateText("yyyy/mm/dd hh:nn", real.system), "2004/02/14 09:05");
    // The short date is the locale's picture, whose zero padding varies.
    const std::string shortDate = MakeDateText("ddddd", real.system);
    EXPECT_EQ(shortDate.substr(0, 5), "2004/");
    EXPECT_EQ(shortDate.substr(shortDate.size() - 3), "/14");
}

} // namespace
