#include <gtest/gtest.h>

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

TEST(WinText, AnUnpairedSurrogateHasNoExactUtf8)
{
    const std::wstring lone = L"a\xD800" L"b.txt";
    EXPECT_EQ(WideToUtf8Exact(lone), std::nullopt);
    EXPECT_EQ(WideToUtf8Exact(L"x\xDC00"), std::nullopt);
    EXPECT_EQ(WideToUtf8Exact(L"\U0001F600.txt"), std::optional<std::string>("\xF0\x9F\x98\x80.txt"));
    // Shown, the bad unit becomes U+FFFD, one unit for one.
    EXPECT_EQ(WithoutUnpairedSurrogates(lone), L"a\xFFFD" L"b.txt");
    EXPECT_EQ(WideToUtf8(lone), "a\xEF\xBF\xBD" "b.txt");
}

TEST(WinText, FirstCharacterTheCodePageCannotHold)
{
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yyyy年mm月"), L"");
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yyyy–mm–dd"), L"–");
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"a\U0001F600b한"), L"\U0001F600");   // a pair counts as one
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"a\xD800"), L"\xD800");
}

TEST(WinFormatSettings, JapaneseLocaleGivesItsNamesAndEras)
{
    const FormatSettings fs = LoadFormatSettings();
    EXPECT_EQ(fs.dateSeparator, "/");
    EXPECT_EQ(fs.timeSeparator, ":");
    EXPECT_EQ(fs.longDayNames[6], "土曜日");
    ASSERT_FALSE(fs.eras.empty());
    EXPECT_EQ(fs.eras.back().name, "令和");
    // Meiji counts from the first day of 1868, as Windows' own era data has it.
    EXPECT_EQ(fs.eras.front().name, "明治");
    EXPECT_EQ(fs.eras.front().startYear, 1868);
    EXPECT_EQ(fs.eras.front().startMonth, 1);
    EXPECT_EQ(fs.eras.front().startDay, 1);

    RealSystem real;
    EXPECT_EQ(MakeDateText("ggee'年'mm'月'dd'日'(ddd)", real.system), "平成16年02月14日(土)");
    EXPECT_EQ(MakeDateText("gee", real.system), "平16");   // one character of the era's name, whole
    EXPECT_EQ(MakeDateText("yyyy/mm/dd hh:nn", real.system), "2004/02/14 09:05");
    // The short date is the locale's picture, whose zero padding varies.
    const std::string shortDate = MakeDateText("ddddd", real.system);
    EXPECT_EQ(shortDate.substr(0, 5), "2004/");
    EXPECT_EQ(shortDate.substr(shortDate.size() - 3), "/14");
}

} // namespace
