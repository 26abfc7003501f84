/*
 * Checks how a pattern of letters, separators and quoted text becomes a date and time text, and
 * how DayOfWeek numbers the days. Most tests are tables of pattern, moment and expected text that
 * ExpectAll runs with the English or the Japanese settings. Where a test needs other separators,
 * eras or nested formats, it changes its own copy of those settings. The moments are constants, so
 * nothing here depends on the clock or on the machine's locale.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Fakes.h"
#include "FormatDateTime.h"

namespace {

// The Japanese texts used below.
const std::string kShowa = "昭和";
const std::string kHeisei = "平成";
const std::string kReiwa = "令和";
const std::string kYear = "年";
const std::string kMonth = "月";
const std::string kDay = "日";
const std::string kOmote = "表";
const std::string kNo = "ノ";
const std::string kA = "ア";

// The shared English settings with pictures that show padding and order.
FormatSettings English()
{
    // The two pictures replaced here decide what ddddd, tt and c give below. Without eras, g
    // writes nothing and e writes the plain year.
    FormatSettings fs = TestFormatSettings();
    fs.shortDateFormat = "m/d/yyyy";
    fs.longTimeFormat = "hh:mm:ss";
    fs.eras.clear();
    return fs;
}

FormatSettings Japanese()
{
    FormatSettings fs;
    fs.shortDateFormat = "yyyy/mm/dd";
    fs.longDateFormat = "ggge" + kYear + "m" + kMonth + "d" + kDay;
    fs.shortTimeFormat = "h:mm";
    fs.longTimeFormat = "h:mm:ss";
    fs.timeAMString = "午前";
    fs.timePMString = "午後";
    // Index 0 is January, so the names run from "1" to "12", and the long ones add the month
    // character.
    for (int m = 0; m < 12; ++m) {
        fs.shortMonthNames[m] = std::to_string(m + 1);
        fs.longMonthNames[m] = std::to_string(m + 1) + kMonth;
    }
    // The list starts with Sunday, so a day's index is its DayOfWeek less one. The characters for
    // day and month also stand for Sunday and Monday, which is why those constants are used again
    // here.
    fs.shortDayNames = {kDay, kMonth, "火", "水", "木", "金", "土"};
    for (int d = 0; d < 7; ++d)
        fs.longDayNames[d] = fs.shortDayNames[d] + "曜" + kDay;
    // In order of their first day. An era holds from that day until the next one begins, and the
    // last has no end.
    fs.eras = {{1926, 12, 25, kShowa}, {1989, 1, 8, kHeisei}, {2019, 5, 1, kReiwa}};
    return fs;
}

// Month, day, hour, minute, second and millisecond all differ, so an element that reads the wrong
// field shows up in the text.
const DateTime kMorning{2004, 2, 14, 9, 5, 7, 8};      // a Saturday
const DateTime kAfternoon{2004, 2, 14, 13, 45, 0, 0};
const DateTime kMidnight{2004, 2, 14, 0, 0, 0, 0};
const DateTime kNoon{2004, 2, 14, 12, 0, 0, 0};
const DateTime kLate{2004, 2, 14, 23, 59, 0, 0};
const DateTime kEarlyInYear{2004, 1, 5, 9, 5, 7, 8};   // single-digit month and day

struct Case {
    std::string pattern;
    DateTime t;
    std::string expected;
};

// The trace puts the pattern into a failure's message, and EXPECT lets the remaining rows run
// after one has failed.
void ExpectAll(const std::vector<Case>& cases, const FormatSettings& fs)
{
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern \"" + c.pattern + "\"");
        EXPECT_EQ(FormatDateTime(c.pattern, c.t, fs), c.expected);
    }
}

TEST(DayOfWeek, KnownDates)
{
    // Days count from 1 for Sunday to 7 for Saturday. The rows for 1900 and 2000 test the century
    // rule: 1 March 1900 is a Thursday, 5, and would come out as 6 if that year had a 29 February.
    struct {
        DateTime date;
        int expected;
    } const cases[] = {
        {{2004, 2, 14}, 7},   // Saturday
        {{2000, 1, 1}, 7},    // Saturday
        {{1900, 1, 1}, 2},    // Monday
        {{1900, 3, 1}, 5},    // 1900 has no 29 February
        {{2000, 2, 29}, 3},   // 2000 has one
        {{2000, 3, 1}, 4},
        {{1970, 1, 1}, 5},
        {{1, 1, 1}, 2},
        {{9999, 12, 31}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                     std::to_string(c.date.day));
        EXPECT_EQ(DayOfWeek(c.date), c.expected);
    }
}

TEST(DayOfWeek, AnyFieldValueEndsWithoutOverflow)
{
    // The clock seam can hand over anything; the result stays a weekday.
    const DateTime extremes[] = {
        {2004, INT_MAX, 1}, {2004, INT_MIN, 1}, {INT_MAX, 12, INT_MAX}, {INT_MIN, 1, INT_MIN},
    };
    for (const DateTime& d : extremes) {
        // Such dates have no true weekday, so the range alone is checked. It matters because the
        // tables of day names have seven entries, and signed overflow on the way would be
        // undefined behaviour.
        const int day = DayOfWeek(d);
        EXPECT_GE(day, 1);
        EXPECT_LE(day, 7);
    }
}

TEST(FormatDateTime, EmptyPatternGivesEmptyText)
{
    EXPECT_EQ(FormatDateTime("", kMorning, English()), "");
}

TEST(FormatDateTime, Year)
{
    // A run of the same letter in the same case is one element. One or two letters give the last
    // two digits of the year, three or more the whole year padded to four. "Yy" is two elements of
    // one letter each, hence "0404".
    ExpectAll({
                  {"y", kMorning, "04"},
                  {"yy", kMorning, "04"},
                  {"yyy", kMorning, "2004"},
                  {"yyyy", kMorning, "2004"},
                  {"YYYY", kMorning, "2004"},
                  {"Yy", kMorning, "0404"},   // a change of case starts a new element
                  {"yy", {2000, 1, 1}, "00"},
                  {"yyyy", {5, 1, 1}, "0005"},
              },
              English());
}

TEST(FormatDateTime, MonthAndDay)
{
    // One letter gives the bare number, two pad it, three give the short name and four the long
    // one. More m's change nothing further, but a fifth d would turn to the settings' date format.
    ExpectAll({
                  {"m", kMorning, "2"},
                  {"mm", kMorning, "02"},
                  {"mmm", kMorning, "Feb"},
                  {"mmmm", kMorning, "February"},
                  {"mmmmmm", kMorning, "February"},
                  {"mM", kMorning, "22"},
                  {"m/d", kEarlyInYear, "1/5"},
                  {"mm/dd", kEarlyInYear, "01/05"},
                  {"d", kMorning, "14"},
                  {"dd", kMorning, "14"},
                  {"ddd", kMorning, "Sat"},
                  {"dddd", kMorning, "Saturday"},
                  {"DDDD", kMorning, "Saturday"},
                  {"ddd", kEarlyInYear, "Mon"},
              },
              English());
}

TEST(FormatDateTime, MonthOutsideTheTablesNamesNothing)
{
    // The name tables hold twelve months, so mmm and mmmm write nothing for month 13, while m
    // still writes the number.
    ExpectAll({{"[mmm|mmmm|m]", {2004, 13, 1}, "[||13]"}}, English());
}

TEST(FormatDateTime, DateFormatsFromSettings)
{
    // Five d's run the settings' short date format as a pattern of its own, and six or more the
    // long one.
    ExpectAll({
                  {"ddddd", kMorning, "2/14/2004"},
                  {"dddddd", kMorning, "Saturday, February 14, 2004"},
                  {"ddddddddd", kMorning, "Saturday, February 14, 2004"},
              },
              English());
}

TEST(FormatDateTime, TimeNumbers)
{
    // Hours, minutes and seconds are padded to two digits at most and milliseconds to three, so
    // further letters add nothing. n is always the minute, whatever stands before it.
    ExpectAll({
                  {"h", kMorning, "9"},
                  {"hh", kMorning, "09"},
                  {"hhh", kMorning, "09"},
                  {"hh", kAfternoon, "13"},
                  {"h", kMidnight, "0"},
                  {"n", kMorning, "5"},
                  {"nn", kMorning, "05"},
                  {"nnn", kMorning, "05"},
                  {"s", kMorning, "7"},
                  {"ss", kMorning, "07"},
                  {"sss", kMorning, "07"},
                  {"z", kMorning, "8"},
                  {"zz", kMorning, "08"},
                  {"zzz", kMorning, "008"},
                  {"zzzz", kMorning, "008"},
                  {"yyyy-mm-dd_hhnn", kMorning, "2004-02-14_0905"},
              },
              English());
}

TEST(FormatDateTime, MAfterAnHourIsMinutes)
{
    // An m is the minute only if the last pattern letter before it was an hour. In "h d m" the d
    // comes between, so m is the month, 2. In "mm hh" the m comes first and is the month as well.
    // Separators and quoted text do not count as letters.
    ExpectAll({
                  {"hh:mm", kMorning, "09:05"},
                  {"HH:MM", kMorning, "09:05"},
                  {"h:m", kMorning, "9:5"},
                  {"hhmm", kMorning, "0905"},
                  {"h'x'mm", kMorning, "9x05"},   // quotes are not letters
                  {"mm hh", kMorning, "02 09"},
                  {"hh:nn:ss mm", kMorning, "09:05:07 02"},   // another letter came between
                  {"h d m", kMorning, "9 14 2"},
              },
              English());
}

TEST(FormatDateTime, TimeFormatsFromSettings)
{
    // t uses the settings' short time format and tt the long one. The long one here is "hh:mm:ss",
    // whose mm is the minute because it follows the hour.
    ExpectAll({
                  {"t", kMorning, "9:05"},
                  {"tt", kMorning, "09:05:07"},
                  {"ttt", kAfternoon, "13:45:00"},
              },
              English());
}

TEST(FormatDateTime, DateAndTime)
{
    // c writes the short date, a blank and the long time format. The time is left out only if
    // hour, minute, second and millisecond are all zero: a single millisecond past midnight brings
    // back "00:00:00", although it does not show itself.
    ExpectAll({
                  {"c", kMorning, "2/14/2004 09:05:07"},
                  {"C", kAfternoon, "2/14/2004 13:45:00"},
                  {"c", kMidnight, "2/14/2004"},
                  {"cc", kMidnight, "2/14/2004"},
                  {"c", {2004, 2, 14, 0, 0, 1, 0}, "2/14/2004 00:00:01"},
                  {"c", {2004, 2, 14, 0, 0, 0, 500}, "2/14/2004 00:00:00"},   // only exact midnight drops the time
                  {"c", {2004, 2, 14, 0, 0, 0, 1}, "2/14/2004 00:00:00"},
              },
              English());
}

TEST(FormatDateTime, AmPmElements)
{
    // With an am/pm element in the pattern the hour goes by the twelve-hour clock: 13 becomes 1,
    // and both 0 and 12 are written as 12. am/pm and a/p copy the half that applies from the
    // pattern, so "Am/pM" gives "pM" in the afternoon. ampm takes its text from the settings,
    // whatever its own case.
    ExpectAll({
                  {"h am/pm", kMorning, "9 am"},
                  {"h am/pm", kAfternoon, "1 pm"},
                  {"h AM/PM", kAfternoon, "1 PM"},
                  {"h Am/pM", kAfternoon, "1 pM"},   // the pattern's own letters
                  {"hh am/pm", kMidnight, "12 am"},
                  {"hh am/pm", kNoon, "12 pm"},
                  {"hh:nn am/pm", kLate, "11:59 pm"},
                  {"h a/p", kMorning, "9 a"},
                  {"h a/p", kAfternoon, "1 p"},
                  {"h A/P", kAfternoon, "1 P"},
                  {"h ampm", kMorning, "9 AM"},    // the settings' texts
                  {"h AMPM", kAfternoon, "1 PM"},
                  {"ampm", kNoon, "PM"},
              },
              English());
}

TEST(FormatDateTime, TwelveHourClockLookAhead)
{
    // On meeting an hour, the formatter looks ahead in the pattern to see whether an am/pm
    // follows. The search passes over quoted text, stops at the next h, and is decided by the
    // first unquoted a. In "h hh am/pm" the first hour meets the second before any am/pm and stays
    // 13, while the second becomes 01.
    ExpectAll({
                  {"h hh am/pm", kAfternoon, "13 01 pm"},   // looks only as far as the next hour
                  {"am/pm h", kAfternoon, "pm 1"},         // an earlier am/pm holds for later hours
                  {"h 'a' am/pm", kAfternoon, "1 a pm"},   // a quoted a is skipped
                  {"h \"a\" a/p", kAfternoon, "1 a p"},
                  {"h a am/pm", kAfternoon, "13 a pm"},    // the first unquoted a decides
                  {"h" + kA + " am/pm", kAfternoon, "1" + kA + " pm"},
                  {"hh \"hours\" ampm", kLate, "11 hours PM"},   // an h inside quotes ends nothing
                  {"h 'it''s' am/pm", kAfternoon, "1 its pm"},
                  {"h \"it's\" am/pm", kAfternoon, "1 it's pm"},    // a ' inside "..." opens nothing
                  {"h 'say \"h\"' am/pm", kAfternoon, "1 say \"h\" pm"},
                  {"h 'open am/pm", kAfternoon, "13 open am/pm"},  // an unclosed quote runs to the end
              },
              English());
}

TEST(FormatDateTime, DayNamesAndLiteralA)
{
    // Three a's give the short day name and four the long one. No more than four are taken, so the
    // fifth in "aaaaa" is copied as a letter. One or two that form no am/pm element are copied as
    // well.
    ExpectAll({
                  {"aaa", kMorning, "Sat"},
                  {"AAA", kMorning, "Sat"},
                  {"aaaa", kMorning, "Saturday"},
                  {"aaaaa", kMorning, "Saturdaya"},
                  {"a", kMorning, "a"},
                  {"aa", kMorning, "aa"},
                  {"a x", kMorning, "a x"},
              },
              English());
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings)
{
    // "/" and ":" in a pattern stand for the settings' separators and not for themselves. That
    // holds inside nested formats too: ddddd runs "m/d/yyyy" and gives "2.14.2004". An empty
    // separator makes the character vanish, so hh:nn becomes 0905.
    FormatSettings fs = English();
    fs.dateSeparator = ".";
    fs.timeSeparator = "";
    ExpectAll({
                  {"yyyy/mm/dd hh:nn", kMorning, "2004.02.14 0905"},
                  {"ddddd", kMorning, "2.14.2004"},
              },
              fs);
    ExpectAll({{"yyyy/mm/dd hh:nn", kMorning, "2004/02/14 09:05"}}, English());
    // A locale's separator may be longer than one byte.
    fs.dateSeparator = "年";
    fs.timeSeparator = " : ";
    ExpectAll({{"yyyy/mm hh:nn", kMorning, "2004年02 09 : 05"}}, fs);
}

TEST(FormatDateTime, QuotedText)
{
    // A quote ends at the next one of its own kind, and the other kind inside it is plain text. A
    // doubled quote is not an escape: 'it''s' is two quoted texts side by side and gives "its".
    // Without a closing quote, the rest of the pattern is text.
    ExpectAll({
                  {"'yyyy' yyyy", kMorning, "yyyy 2004"},
                  {"\"hh\"hh", kMorning, "hh09"},
                  {"'it''s'", kMorning, "its"},
                  {"\"a'b\" d", kMorning, "a'b 14"},
                  {"''d", kMorning, "14"},
                  {"d 'open mm", kMorning, "14 open mm"},
                  {"d \"open", kMorning, "14 open"},
              },
              English());
}

TEST(FormatDateTime, MultiByteCharacters)
{
    const DateTime t = kMorning;
    ExpectAll({
                  {"'" + kOmote + "'", t, kOmote},
                  {"\"" + kOmote + "\"", t, kOmote},
                  {kNo, t, kNo},
                  {"yyyy" + kYear + "m" + kMonth + "d" + kDay, t, "2004" + kYear + "2" + kMonth + "14" + kDay},
                  // A character that is no letter leaves an hour before it in
                  // force, so this m is the minute.
                  {"hh" + kNo + "mm", t, "09" + kNo + "05"},
                  {"hh時mm分", kAfternoon, "13時45分"},
                  // A byte that starts no character is copied as it is.
                  {"yyyy\x83", t, "2004\x83"},
                  {"'\x83", t, "\x83"},
              },
              English());
}

TEST(FormatDateTime, Eras)
{
    // The year of an era is the year less the era's first year plus one, so 2004 in the era from
    // 1989 is 16. The change falls on the exact day: 7 January 1989 is still year 64 of the one
    // before, and the next day is year 1. A single g gives the first character of the name, more
    // give all of it.
    ExpectAll({
                  {"ggee", {1926, 12, 25}, kShowa + "01"},
                  {"ggee", {1989, 1, 7}, kShowa + "64"},
                  {"ggee", {1989, 1, 8}, kHeisei + "01"},
                  {"ge", {1989, 1, 8}, "平1"},
                  {"eee", {1989, 1, 8}, "01"},
                  {"ggee", {1989, 2, 1}, kHeisei + "01"},
                  {"GGGE", kMorning, kHeisei + "16"},
                  {"ggee", {2019, 4, 30}, kHeisei + "31"},
                  {"ggee", {2019, 5, 1}, kReiwa + "01"},
                  // Before the first era: no name, the plain year.
                  {"[gg][g]e", {1926, 12, 24}, "[][]1926"},
                  {"e|ee", {213, 4, 10}, "213|213"},
                  {"e", {1478, 8, 3}, "1478"},
                  {"e", {9999, 12, 31}, "7981"},   // an era's year past 99
                  {"dddddd", kMorning, kHeisei + "16" + kYear + "2" + kMonth + "14" + kDay},
              },
              Japanese());
}

TEST(FormatDateTime, OneEraCharacterIsAWholeUtf8Character)
{
    FormatSettings fs = English();
    // "D" is a literal of its own because a hex escape takes in every hex digit that follows, and
    // D is one.
    fs.eras = {{1, 1, 1, "\xc3\x80" "D"}, {1926, 12, 25, "\xe6\x98\xad\xe5\x92\x8c"}, {2019, 5, 1, "\xf0\x9f\x98\x80!"}};
    const std::pair<DateTime, std::string> cases[] = {
        {{1900, 1, 1}, "\xc3\x80|\xc3\x80" "D"},                                  // two bytes
        {{1989, 1, 7}, "\xe6\x98\xad|\xe6\x98\xad\xe5\x92\x8c"},               // 昭, three bytes
        {{2019, 5, 1}, "\xf0\x9f\x98\x80|\xf0\x9f\x98\x80!"},                   // four bytes
    };
    for (const auto& [t, expected] : cases)
        EXPECT_EQ(FormatDateTime("g|gg", t, fs), expected);
    // A sequence cut short is no character: one byte of it, never more.
    fs.eras = {{1, 1, 1, "\xe6\x98"}};
    // The name's first byte promises three, but only two are there. Reading on for the third would
    // run past the end of the string.
    EXPECT_EQ(FormatDateTime("g", {2004, 1, 1}, fs), "\xe6");
}

TEST(FormatDateTime, YearWithoutEras)
{
    ExpectAll({
                  {"[gg]e", kMorning, "[]2004"},
                  {"e", {5, 1, 1}, "5"},
                  {"ee", {5, 1, 1}, "05"},
              },
              English());

    FormatSettings fs = English();
    // An era that begins in year 1 gives 2004 - 1 + 1, the plain year again, but now g has a name
    // to write.
    fs.eras = {{1, 1, 1, "AD"}};
    ExpectAll({{"g|gg|e", kMorning, "A|AD|2004"}}, fs);
}

TEST(FormatDateTime, JapaneseNames)
{
    // The day and month names and the ampm text come straight from the settings, and ampm still
    // turns 13 into 1.
    ExpectAll({
                  {"(aaa)", kMorning, "(土)"},
                  {"dddd", kMorning, "土曜日"},
                  {"ampmh:nn", kAfternoon, "午後" "1:45"},
                  {"mmmm", kMorning, "2" + kMonth},
              },
              Japanese());
}

TEST(FormatDateTime, NestedFormatsGoOneLevelDeep)
{
    FormatSettings fs = English();
    // This format contains the very element that calls it. Inside a nested format, elements that
    // would run another format write nothing, so "hh 'x' t" ends after "09 x " and the formatting
    // cannot call itself for ever.
    fs.shortTimeFormat = "hh 'x' t";
    fs.longDateFormat = "dddddd";
    fs.shortDateFormat = "yyyy c";
    ExpectAll({
                  {"t", kMorning, "09 x "},
                  {"dddddd", kMorning, ""},
                  {"ddddd", kMidnight, "2004 "},
              },
              fs);
}

TEST(FormatDateTime, EachNestedFormatHasItsOwnState)
{
    FormatSettings fs = English();
    // A nested format starts afresh and hands nothing back. After t the outer pattern has seen no
    // hour, so mm is the month, 02. An outer am/pm does not reach the nested h either, which stays
    // 13.
    fs.shortTimeFormat = "h";
    // The nested hour does not make the following m minutes, nor take the outer am/pm.
    ExpectAll({
                  {"t:mm", kMorning, "9:02"},
                  {"am/pm t", kAfternoon, "pm 13"},
              },
              fs);
    // Nor does a nested am/pm reach the outer hour.
    fs.shortTimeFormat = "h am/pm";
    ExpectAll({{"t h", kAfternoon, "1 pm 13"}}, fs);
}

TEST(FormatDateTime, LongPatternsAreNotCut)
{
    // x is no pattern letter, so all 5000 are copied, and the year behind them shows that the
    // pattern is read to its end.
    const std::string text(5000, 'x');
    ExpectAll({{text + "yyyy", kMorning, text + "2004"}}, English());
}

}  // namespace
