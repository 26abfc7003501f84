#include <gtest/gtest.h>

#include "WinFormatSettings.h"
#include "TestSystem.h"
#include "WinTestBed.h"
#include "WinText.h"
#include "uGlobal.h"

namespace {

// A Windows whose code page is UTF-8, converting as WideCharToMultiByte is
// documented to: for 65001 the flags must be 0 or WC_ERR_INVALID_CHARS
// (else ERROR_INVALID_FLAGS) and both default-character pointers null (else
// ERROR_INVALID_PARAMETER). Wine accepts the other flags there, so only this
// stand-in shows what Windows does.
class DocumentedUtf8Windows final : public AnsiConverter {
public:
    unsigned CodePage() const override { return CP_UTF8; }
    int WideToMultiByte(unsigned codePage, unsigned long flags, const wchar_t* wide, int wideUnits, char* out,
                        int outBytes, const char* defaultChar, int* usedDefault) const override
    {
        if (codePage == CP_ACP || codePage == CP_THREAD_ACP)
            codePage = CodePage();
        if (codePage == CP_UTF8 && flags != 0 && flags != WC_ERR_INVALID_CHARS) {
            SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
        if (codePage == CP_UTF8 && (defaultChar || usedDefault)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return WideCharToMultiByte(codePage, flags, wide, wideUnits, out, outBytes, defaultChar, usedDefault);
    }
};

TEST(WinText, TheUtf8StandInRefusesAsDocumented)
{
    const DocumentedUtf8Windows utf8;
    BOOL usedDefault = FALSE;
    EXPECT_EQ(utf8.WideToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"a", 1, nullptr, 0, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(utf8.WideToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 0, nullptr, &usedDefault), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(utf8.WideToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, L"a", 1, nullptr, 0, nullptr, nullptr), 1);
}

TEST(WinText, AUtf8CodePageHoldsEveryCharacterExactly)
{
    const DocumentedUtf8Windows utf8;
    const struct {
        std::wstring wide;
        std::optional<std::string> stored;
    } cases[] = {
        {L"", ""},
        {L"report.doc", "report.doc"},
        {L"報告書", "報告書"},
        {L"café.txt", "café.txt"},        // outside code page 932, and never "cafe"
        {L"a\u00a5b", "a\u00a5b"},         // the yen sign stays itself
        {L"\U0001F600", "\U0001F600"},
        {L"yyyy–mm–dd 한", "yyyy–mm–dd 한"},
        // UTF-8 has no form for a lone surrogate: refused, not turned into U+FFFD.
        {L"a\xD800" L"b", std::nullopt},
        {L"\xDC00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideToAnsi(c.wide, utf8), c.stored) << WideToUtf8(c.wide);
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yyyy年mm月–한\U0001F600", utf8), L"");
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yy\xD800" L"dd", utf8), L"\xD800");
}

TEST(WinFormatSettings, EveryEraIsThereWhateverTheCodePage)
{
    // The era names reach names through the wide API only: no code page,
    // UTF-8 or one without kanji, may lose one.
    const FormatSettings fs = LoadFormatSettings();
    std::vector<std::string> names;
    for (const Era& era : fs.eras)
        names.push_back(era.name);
    EXPECT_EQ(names, (std::vector<std::string>{"明治", "大正", "昭和", "平成", "令和"}));
}

TEST(WinText, TheTestBedRunsOnTheJapaneseCodePage)
{
    SKIP_UNLESS_CODE_PAGE(932);
    EXPECT_EQ(GetACP(), 932u);
}

TEST(WinText, AnsiConversionNeverFallsBackToALookAlike)
{
    SKIP_UNLESS_CODE_PAGE(932);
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
}

TEST(WinText, AnsiToWideReadsTheJapaneseCodePage)
{
    SKIP_UNLESS_CODE_PAGE(932);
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
    SKIP_UNLESS_CODE_PAGE(932);
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yyyy年mm月"), L"");
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"yyyy–mm–dd"), L"–");
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"a\U0001F600b한"), L"\U0001F600");   // a pair counts as one
    EXPECT_EQ(FirstCharacterOutsideAnsi(L"a\xD800"), L"\xD800");
}

TEST(WinFormatSettings, JapaneseLocaleGivesItsNamesAndEras)
{
    SKIP_UNLESS_CODE_PAGE(932);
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

// Each era begins on its own first day: "gge" on that day and on the day
// before, with the eras as the Windows side loads them.
TEST(WinFormatSettings, EachEraBeginsOnItsFirstDay)
{
    const FormatSettings fs = LoadFormatSettings();
    const struct {
        DateTime day;
        const char* gge;
    } cases[] = {
        {{1867, 12, 31}, "1867"},   // before the first era: no name, the plain year
        {{1868, 1, 1}, "明治1"},
        {{1912, 7, 29}, "明治45"},
        {{1912, 7, 30}, "大正1"},
        {{1926, 12, 24}, "大正15"},
        {{1926, 12, 25}, "昭和1"},
        {{1989, 1, 7}, "昭和64"},
        {{1989, 1, 8}, "平成1"},
        {{2019, 4, 30}, "平成31"},
        {{2019, 5, 1}, "令和1"},
    };
    for (const auto& c : cases) {
        const FixedClock clock(c.day);
        EXPECT_EQ(MakeDateText("gge", DateContext{clock, fs}), c.gge)
            << c.day.year << "-" << c.day.month << "-" << c.day.day;
    }
}

} // namespace
