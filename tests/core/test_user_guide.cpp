// The user's guide that ships in the zip: Notepad must show it right, and
// every example of its pattern table must be what the formatter gives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "FormatDateTime.h"
#include "JapaneseEras.h"
#include "Version.h"

namespace {

std::string GuidePath()
{
    std::string path = TOMELO_USER_GUIDE;
#ifdef _WIN32
    // Under Wine the Unix root is drive Z:.
    if (!path.empty() && path[0] == '/') {
        for (char& c : path)
            if (c == '/')
                c = '\\';
        path = "Z:" + path;
    }
#endif
    return path;
}

std::string ReadGuide()
{
    std::ifstream in(GuidePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kBom = "\xEF\xBB\xBF";

// Lines without their CRLF, the byte-order mark left off.
std::vector<std::string> Lines(const std::string& guide)
{
    std::vector<std::string> lines;
    std::size_t at = guide.compare(0, kBom.size(), kBom) == 0 ? kBom.size() : 0;
    while (at < guide.size()) {
        std::size_t end = guide.find("\r\n", at);
        if (end == std::string::npos)
            end = guide.size();
        lines.push_back(guide.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Columns are set apart by two blanks or more; one blank belongs to the text.
std::vector<std::string> Columns(const std::string& line)
{
    std::vector<std::string> columns;
    std::size_t at = line.find_first_not_of(' ');
    while (at != std::string::npos) {
        std::size_t end = line.find("  ", at);
        columns.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return columns;
}

struct Row {
    std::string pattern;
    std::string result;
};

// The rows between the table's rule of dashes and the next empty line.
std::vector<Row> PatternTable(const std::vector<std::string>& lines)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> header = Columns(lines[i]);
        if (header.empty() || header[0] != "パターン" || lines[i + 1].find("----") == std::string::npos)
            continue;
        for (std::size_t k = i + 2; k < lines.size() && !lines[k].empty(); ++k) {
            const std::vector<std::string> columns = Columns(lines[k]);
            EXPECT_GE(columns.size(), 3u) << "row without pattern, result and meaning: " << lines[k];
            if (columns.size() >= 2)
                rows.push_back({columns[0], columns[1]});
        }
        break;
    }
    return rows;
}

// What the formatter receives on Japanese Windows (ja-JP regional settings).
FormatSettings JapaneseWindows()
{
    FormatSettings fs;
    fs.dateSeparator = "/";
    fs.timeSeparator = ":";
    fs.shortDateFormat = "yyyy/MM/dd";
    fs.longDateFormat = "yyyy'年'M'月'd'日'";
    fs.shortTimeFormat = "h:mm";
    fs.longTimeFormat = "h:mm:ss";
    fs.timeAMString = "午前";
    fs.timePMString = "午後";
    for (int m = 0; m < 12; ++m) {
        fs.shortMonthNames[m] = std::to_string(m + 1);
        fs.longMonthNames[m] = std::to_string(m + 1) + "月";
    }
    fs.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    for (int d = 0; d < 7; ++d)
        fs.longDayNames[d] = fs.shortDayNames[d] + "曜日";
    fs.eras = JapaneseEras();
    return fs;
}

// The guide's one moment: Thursday 5 March 2026, 14:07:09.
const DateTime kGuideMoment{2026, 3, 5, 14, 7, 9, 0};

TEST(UserGuide, IsUtf8WithAByteOrderMarkAndCrlfLineEnds)
{
    const std::string guide = ReadGuide();
    ASSERT_FALSE(guide.empty()) << "cannot read " << GuidePath();
    EXPECT_EQ(guide.compare(0, kBom.size(), kBom), 0) << "Notepad needs the byte-order mark";
    EXPECT_EQ(guide.substr(guide.size() - 2), "\r\n");
    for (std::size_t i = 0; i < guide.size(); ++i) {
        if (guide[i] == '\n') {
            ASSERT_TRUE(i > 0 && guide[i - 1] == '\r') << "bare line feed at byte " << i;
        }
        if (guide[i] == '\r') {
            ASSERT_TRUE(i + 1 < guide.size() && guide[i + 1] == '\n') << "bare carriage return at byte " << i;
        }
    }
    EXPECT_EQ(guide.find('\t'), std::string::npos) << "tabs break the table in Notepad";
}

TEST(UserGuide, EveryExampleOfThePatternTableIsWhatTheFormatterGives)
{
    const std::vector<Row> rows = PatternTable(Lines(ReadGuide()));
    ASSERT_GE(rows.size(), 20u);
    const FormatSettings fs = JapaneseWindows();
    for (const Row& row : rows)
        EXPECT_EQ(FormatDateTime(row.pattern, kGuideMoment, fs), row.result) << "pattern " << row.pattern;
}

TEST(UserGuide, ThePatternTableShowsTheElementsUsersNeed)
{
    std::set<std::string> patterns;
    for (const Row& row : PatternTable(Lines(ReadGuide())))
        patterns.insert(row.pattern);
    for (const char* element : {"yyyy", "yy", "mm", "dd", "m", "d", "hh", "nn", "ss", "mmm", "mmmm", "ddd", "dddd",
                                "g", "gg", "e", "ee", "h:m", "'yyyy'", "yyyy-mm-dd"})
        EXPECT_EQ(patterns.count(element), 1u) << element;
}

TEST(UserGuide, NamesThisVersionTheSettingsKeysAndTheForbiddenCharacters)
{
    const std::string guide = ReadGuide();
    const std::string version = TOMELO_VERSION;
    EXPECT_NE(guide.find("トメロ Ver" + version), std::string::npos);
    EXPECT_NE(guide.find("tomelo-" + version + "-win64.zip"), std::string::npos);
    EXPECT_NE(guide.find("tomelo-" + version + "-win32.zip"), std::string::npos);
    EXPECT_NE(guide.find("\r\n" + version + " "), std::string::npos) << "no entry in the version history";
    for (const char* key : {"[Section]", "HistoryType=", "DateAddPosition=", "DateFormat=", "AskOverWrite=",
                            "NormalPosTop=", "NormalPosLeft=", "StayOnTop="})
        EXPECT_NE(guide.find(key), std::string::npos) << key;
    EXPECT_NE(guide.find(R"(\ / : * ? " < > |)"), std::string::npos);
}

}  // namespace
