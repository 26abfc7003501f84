// The user's guide that ships in the zip: Notepad must show it right, every
// example in it must be what the program makes, and every label it quotes
// must be on the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DatedNames.h"
#include "Fakes.h"
#include "FormatVerdicts.h"
#include "FormatDateTime.h"
#include "Arguments.h"
#include "Batch.h"
#include "CopyEngine.h"
#include "Generations.h"
#include "IniFile.h"
#include "JapaneseEras.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathParts.h"
#include "PathLimits.h"
#include "StrToInt.h"
#include "TestFiles.h"
#include "uPath.h"
#include "uGlobal.h"
#include "Version.h"

namespace {

// The guide and the layouts lie beside the test program (the build and the
// test kit put them there).
std::filesystem::path GuidePath()
{
    return BesideTestProgram("readme.txt");
}

// The guide's appendix: the rules in full, shipped beside it.
std::filesystem::path ReferencePath()
{
    return BesideTestProgram("reference.txt");
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadGuide()
{
    return ReadFile(GuidePath());
}

std::string ReadReference()
{
    return ReadFile(ReferencePath());
}

// Both shipped texts, for the rules that hold for each.
std::vector<std::pair<std::string, std::string>> ShippedTexts()
{
    return {{"readme.txt", ReadGuide()}, {"reference.txt", ReadReference()}};
}

const std::string kBom = "\xEF\xBB\xBF";

std::string RunningText(const std::string& guide);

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
    std::string meaning;
};

// The rows of the list of patterns: each reads "- PATTERN（RESULT）：MEANING",
// one a line, from the first such row to the next empty line.
std::vector<Row> PatternTable(const std::vector<std::string>& lines)
{
    const std::string bullet = "  - ";
    const std::string open = "（";
    const std::string close = "）：";
    std::vector<Row> rows;
    std::size_t i = 0;
    while (i < lines.size() && !(lines[i].compare(0, bullet.size(), bullet) == 0 &&
                                 lines[i].find(open) != std::string::npos && lines[i].find(close) != std::string::npos))
        ++i;
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        const std::string row = lines[i].substr(bullet.size());
        const std::size_t resultAt = row.find(open);
        const std::size_t meaningAt = row.find(close, resultAt);
        EXPECT_TRUE(lines[i].compare(0, bullet.size(), bullet) == 0 && resultAt != std::string::npos &&
                    meaningAt != std::string::npos)
            << "row without pattern, result and meaning: " << lines[i];
        if (resultAt == std::string::npos || meaningAt == std::string::npos)
            continue;
        rows.push_back({row.substr(0, resultAt), row.substr(resultAt + open.size(), meaningAt - resultAt - open.size()),
                        row.substr(meaningAt + close.size())});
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

// A batch's fakes on the guide's day, on Japanese Windows.
void OnTheGuidesDay(FakeSystem& fake)
{
    fake.clock.now = kGuideMoment;
    fake.formatSettings = JapaneseWindows();
}

TEST(UserGuide, IsUtf8WithAByteOrderMarkAndCrlfLineEnds)
{
  for (const auto& [name, guide] : ShippedTexts()) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(guide.empty()) << "cannot read " << name;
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
}

TEST(UserGuide, EveryExampleOfThePatternTableIsWhatTheFormatterGives)
{
    const std::vector<Row> rows = PatternTable(Lines(ReadReference()));
    ASSERT_GE(rows.size(), 20u);
    const FormatSettings fs = JapaneseWindows();
    for (const Row& row : rows)
        EXPECT_EQ(FormatDateTime(row.pattern, kGuideMoment, fs), row.result) << "pattern " << row.pattern;
}

TEST(UserGuide, ThePatternTableShowsTheElementsUsersNeed)
{
    std::set<std::string> patterns;
    for (const Row& row : PatternTable(Lines(ReadReference())))
        patterns.insert(row.pattern);
    for (const char* element : {"yyyy", "yy", "mm", "dd", "m", "d", "hh", "nn", "ss", "mmm", "mmmm", "ddd", "dddd",
                                "g", "gg", "e", "ee", "h:m", "'yyyy'", "yyyy-mm-dd", "hhmm", "hh時mm分"})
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
    EXPECT_NE(guide.find("【バージョン】" + version + "\r\n"), std::string::npos) << "not in the header";
    const std::string reference = ReadReference();
    EXPECT_NE(reference.find("トメロ Ver" + version), std::string::npos);
    for (const char* key : {"[Section]", "HistoryType=", "DateAddPosition=", "DateFormat=", "AskOverWrite=",
                            "NormalPosTop=", "NormalPosLeft=", "StayOnTop="})
        EXPECT_NE(reference.find(key), std::string::npos) << key;
    EXPECT_NE(guide.find(R"(\ / : * ? " < > |)"), std::string::npos);
    EXPECT_NE(reference.find(R"(\ / : * ? " < > |)"), std::string::npos);
}

// The mark of a row whose result no file or folder name can hold.
const std::string kUnusableMark = "×";

bool CannotBeAName(const std::string& text)
{
    return text.find_first_of(kInvalidNameChars) != std::string::npos;
}

TEST(UserGuide, APatternRowIsMarkedUnusableExactlyWhenItsResultCannotBeAName)
{
    const std::vector<Row> rows = PatternTable(Lines(ReadReference()));
    ASSERT_GE(rows.size(), 20u);
    const FormatSettings fs = JapaneseWindows();
    for (const Row& row : rows) {
        const bool marked = row.meaning.compare(0, kUnusableMark.size(), kUnusableMark) == 0;
        EXPECT_EQ(marked, CannotBeAName(FormatDateTime(row.pattern, kGuideMoment, fs))) << "pattern " << row.pattern;
    }
}

// Two patterns name the same element when they differ only in case and in
// how often the letter stands: "yyyy" shows what "Y" does.
bool OneLetterOnly(const std::string& pattern, char letter)
{
    if (pattern.empty())
        return false;
    for (char c : pattern)
        if ((c | 0x20) != (letter | 0x20))
            return false;
    return true;
}

TEST(UserGuide, ThePatternTableShowsEveryElementTheFormatterReads)
{
    const std::vector<Row> rows = PatternTable(Lines(ReadReference()));
    const FormatSettings fs = JapaneseWindows();
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
            continue;
        const std::string alone(1, letter);
        if (FormatDateTime(alone, kGuideMoment, fs) == alone)
            continue;
        bool shown = false;
        for (const Row& row : rows)
            shown = shown || OneLetterOnly(row.pattern, letter);
        EXPECT_TRUE(shown) << "no row shows what " << alone << " does";
    }
    for (const char* keyword : {"am/pm", "a/p", "ampm", "aaa", "aaaa"}) {
        bool shown = false;
        for (const Row& row : rows)
            shown = shown || row.pattern == keyword;
        EXPECT_TRUE(shown) << "no row shows what " << keyword << " does";
    }
}

// The code points of a line, for the rules that look at its characters.
std::u32string CodePoints(const std::string& line)
{
    std::u32string points;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = lead < 0x80 ? lead : lead < 0xE0 ? lead & 0x1F : lead < 0xF0 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < line.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        points.push_back(code);
        i += length;
    }
    return points;
}

// How wide Notepad draws a line in a Japanese font: a character past ASCII
// counts two, unless it is a half-width katakana. Counting every other one
// as two keeps the check on the safe side for characters whose width the
// font decides (such as ×).
std::size_t DisplayWidth(const std::string& line)
{
    std::size_t width = 0;
    for (char32_t code : CodePoints(line)) {
        const bool halfWidthKana = code >= 0xFF61 && code <= 0xFF9F;
        width += code < 0x80 || halfWidthKana ? 1 : 2;
    }
    return width;
}

bool IsKatakana(char32_t c)
{
    // The middle dot (U+30FB) sets words apart; the long-vowel mark is part
    // of one.
    return (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

// Marks that may not begin a line in Japanese: small kana, the long-vowel
// and repeat marks, closing brackets and punctuation.
bool CannotBeginALine(char32_t c)
{
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ々」』）］】〕〉》、。，．！？：；")
               .find(c) != std::u32string_view::npos;
}

bool CannotEndALine(char32_t c)
{
    return std::u32string_view(U"「『（［【〔〈《").find(c) != std::u32string_view::npos;
}

// Where a paragraph's text starts: after the indentation and a bullet or a
// number of a list.
std::size_t TextIndent(const std::string& line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        return 0;
    if (line.compare(at, 2, "- ") == 0)
        return at + 2;
    std::size_t digits = at;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
        ++digits;
    if (digits > at && line.compare(digits, 2, ". ") == 0)
        return line.find_first_not_of(' ', digits + 1);
    return at;
}

TEST(UserGuide, LinesBreakBetweenPhrasesNeverInsideAWordOrBeforeAClosingMark)
{
  // Where a break falls inside a BudouX phrase is checked by the wrap's own
  // check (scripts/wrap-guide/wrap.cjs --check, run by ./test.sh and the
  // release); these rules hold whatever the segmenter says.
  for (const auto& [name, text] : ShippedTexts()) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string& next = lines[i + 1];
        if (line.find_first_not_of(' ') == std::string::npos || next.find_first_not_of(' ') == std::string::npos)
            continue;
        const std::u32string end = CodePoints(line);
        const std::u32string start = CodePoints(next.substr(next.find_first_not_of(' ')));
        EXPECT_FALSE(CannotBeginALine(start.front())) << "a line begins with a closing mark: " << next;
        EXPECT_FALSE(CannotEndALine(end.back())) << "a line ends with an opening mark: " << line;
        // A table's row, a heading above its indented text and the next item
        // of a list are no continuations.
        const bool continues =
            Columns(line).size() == 1 && next.find_first_not_of(' ') == TextIndent(line) && TextIndent(next) == TextIndent(line);
        if (continues) {
            EXPECT_FALSE(IsKatakana(end.back()) && IsKatakana(start.front()))
                << "a katakana word is broken:\n" << line << "\n" << next;
        }
    }
  }
}

// 36 full-width characters, 72 half-width: the width that the wrap keeps.
TEST(UserGuide, EveryLineFitsInSeventyTwoColumns)
{
    for (const auto& [name, text] : ShippedTexts())
        for (const std::string& line : Lines(text))
            EXPECT_LE(DisplayWidth(line), 72u) << name << ": " << line;
}

// The user's part of the guide stays short; the rules in full are in the
// appendix. The budget holds the fault report's section with the test kit.
TEST(UserGuide, TheUsersPartIsShortAndNamesTheAppendix)
{
    EXPECT_LE(Lines(ReadGuide()).size(), 380u);
    EXPECT_NE(RunningText(ReadGuide()).find("reference.txt"), std::string::npos);
}

TEST(UserGuide, UsesOneFormOfEachWord)
{
  for (const auto& [name, guide] : ShippedTexts()) {
    SCOPED_TRACE(name);
    // The long-vowel mark, as Windows writes these words now.
    for (const std::string word : {"エクスプローラ", "コンピュータ"}) {
        for (std::size_t at = guide.find(word); at != std::string::npos; at = guide.find(word, at + 1))
            EXPECT_EQ(guide.compare(at + word.size(), 3, "ー"), 0) << word << "ー at byte " << at;
    }
    EXPECT_EQ(guide.find("〜"), std::string::npos) << "the wave dash is written ～ (U+FF5E)";
    EXPECT_EQ(guide.find("ドラッグ&ドロップ"), std::string::npos) << "written ドラッグ＆ドロップ";
    // Windows has its own 設定; ours is the program's window.
    EXPECT_EQ(guide.find("設定画面"), std::string::npos) << "written トメロのウィンドウ";
    // Undo is 元に戻す, as the Explorer says; a start value is 初期値. The
    // program's question, quoted word for word, names a cancel so.
    std::string unquoted = guide;
    for (std::size_t at = unquoted.find("（取り消し、"); at != std::string::npos; at = unquoted.find("（取り消し、"))
        unquoted.erase(at, std::string("（取り消し、").size());
    EXPECT_EQ(unquoted.find("取り消"), std::string::npos) << "written 元に戻す";
    EXPECT_EQ(guide.find("最初の値"), std::string::npos) << "written 初期値";
    EXPECT_EQ(guide.find("Windows のコピーの画面"), std::string::npos) << "Windows has dialogs";
    // A full-width colon after Japanese text.
    for (const std::string word : {"とき:", "には:", "用:", "アップ:"})
        EXPECT_EQ(guide.find(word), std::string::npos) << word;
  }
}

// The wide string literals of a layout header, their "(&X)" left off.
std::set<std::string> LayoutLabels(const std::string& header)
{
    std::set<std::string> labels;
    for (std::size_t at = header.find("L\""); at != std::string::npos; at = header.find("L\"", at)) {
        const std::size_t end = header.find('"', at + 2);
        std::string label = header.substr(at + 2, end - at - 2);
        if (const std::size_t key = label.find("(&"); key != std::string::npos)
            label.erase(key, label.find(')', key) + 1 - key);
        labels.insert(label);
        at = end + 1;
    }
    return labels;
}

TEST(UserGuide, EveryControlItQuotesIsOnTheWindows)
{
    std::set<std::string> labels;
    for (const char* header : {"MainLayout.h", "OptionLayout.h"}) {
        const std::string text = ReadFile(BesideTestProgram(header));
        ASSERT_FALSE(text.empty()) << "cannot read " << header;
        labels.merge(LayoutLabels(text));
    }
    ASSERT_TRUE(labels.count("日付でフォルダを作成する")) << "the layouts are not read right";
    // A control of ours is quoted in ［］; Windows' own words in 「」.
    const std::string guide = ReadGuide() + ReadReference();
    const std::string open = "［";
    const std::string close = "］";
    std::set<std::string> quoted;
    for (std::size_t at = guide.find(open); at != std::string::npos; at = guide.find(open, at + 1)) {
        const std::size_t end = guide.find(close, at);
        ASSERT_NE(end, std::string::npos) << "［ without ］ at byte " << at;
        quoted.insert(guide.substr(at + open.size(), end - at - open.size()));
    }
    for (const std::string& label : quoted)
        EXPECT_TRUE(labels.count(label)) << "［" << label << "］ is on no window";
    // Every button and choice of the two windows is explained.
    for (const char* label : {"履歴の作成方法", "日付でフォルダを作成する", "ファイル名に日付をつける", "フォーマット",
                              "付加位置", "日付の基準", "今日", "更新日時", "サンプル", "常に最前面に表示する",
                              "拡張設定", "使い方はこちら", "OK",
                              "キャンセル", "デスクトップにショートカットを作成する",
                              "右クリックメニューの「送る」に追加する"})
        EXPECT_TRUE(quoted.count(label)) << label << " is not explained";
}

TEST(UserGuide, EachLineOfTheSettingsSampleCanBeCopiedAsItStands)
{
    const std::vector<std::string> lines = Lines(ReadReference());
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("[Section]") == std::string::npos)
        ++at;
    ASSERT_LT(at, lines.size());
    std::set<std::string> keys;
    for (++at; at < lines.size() && !lines[at].empty(); ++at) {
        const std::vector<std::string> columns = Columns(lines[at]);
        ASSERT_EQ(columns.size(), 1u) << "an explanation beside the key: " << lines[at];
        const std::string& line = columns[0];
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        EXPECT_EQ(value.find(' '), std::string::npos) << "the file would read this as the value: " << line;
        if (key != "DateFormat") {
            EXPECT_NE(StrToIntDef(value, INT_MIN), INT_MIN) << "not a number: " << line;
        }
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 8u);
}

// The entries of the format list, in the list's order.
std::vector<std::string> FormatListEntries()
{
    const std::string layout = ReadFile(BesideTestProgram("MainLayout.h"));
    const std::size_t from = layout.find("kDateFormatEntries[]");
    const std::size_t to = layout.find("};", from);
    std::vector<std::string> entries;
    for (std::size_t at = layout.find("L\"", from); at < to; at = layout.find("L\"", at)) {
        const std::size_t end = layout.find('"', at + 2);
        entries.push_back(layout.substr(at + 2, end - at - 2));
        at = end + 1;
    }
    return entries;
}

// The rows of the guide's table of the format list: the first lines of three
// columns (ASCII first) that follow a lead ending in "次のとおりです。", up to
// the next empty line.
std::vector<std::vector<std::string>> FormatListTable(const std::vector<std::string>& lines)
{
    const std::string lead = "次のとおりです。";
    auto endsTheLead = [&](const std::string& line) {
        return line.size() >= lead.size() && line.compare(line.size() - lead.size(), lead.size(), lead) == 0;
    };
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!endsTheLead(lines[i]) || Columns(lines[i + 1]).size() != 3)
            continue;
        for (std::size_t k = i + 1; k < lines.size() && !lines[k].empty(); ++k)
            rows.push_back(Columns(lines[k]));
        break;
    }
    return rows;
}

TEST(UserGuide, TheFormatListIsShownEntryByEntryWithWhatEachMakes)
{
    const std::vector<std::string> entries = FormatListEntries();
    ASSERT_EQ(entries.size(), 6u) << "the layout is not read right";
    const std::vector<std::vector<std::string>> rows = FormatListTable(Lines(ReadGuide()));
    ASSERT_EQ(rows.size(), entries.size());
    const FixedClock clock{kGuideMoment};
    const FormatSettings fs = JapaneseWindows();
    const DateContext ctx{clock, fs};
    // An example of a row names the position it is meant for.
    const std::string atEnd = "［ファイルの最後］用：";
    const std::string atStart = "［ファイルの先頭］用：";
    int examples = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 3u) << "row " << i;
        EXPECT_EQ(rows[i][0], entries[i]) << "row " << i << " is not the list's entry";
        EXPECT_EQ(rows[i][1], MakeDateText(entries[i], ctx)) << entries[i];
        const std::string& use = rows[i][2];
        for (const auto& [label, position] : {std::pair{atStart, 0}, std::pair{atEnd, 1}}) {
            if (use.compare(0, label.size(), label) == 0) {
                ++examples;
                EXPECT_EQ(use.substr(label.size()), MakeDatedName("C:\\Docs\\report.doc", entries[i], DatePlaceOf(position), ctx))
                    << entries[i];
            }
        }
    }
    EXPECT_EQ(examples, 4) << "each entry with a blank at one end shows its name";
}

// The guide as running text, so that a sentence broken over lines reads
// whole: a line's break and the next line's indentation are left out, as
// between Japanese words and after Japanese punctuation, or stand for the
// blank that sets a Latin word apart from a Japanese one.
std::string RunningText(const std::string& guide)
{
    std::string text;
    for (const std::string& line : Lines(guide)) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) {
            text += "\n";
            continue;
        }
        if (!text.empty() && text.back() != '\n') {
            std::size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
                --last;
            const char32_t before = CodePoints(text.substr(last)).back();
            const bool afterPunctuation = std::u32string_view(U"、。「（［").find(before) != std::u32string_view::npos;
            const bool latinMeets = before < 0x80 || static_cast<unsigned char>(line[at]) < 0x80;
            if (latinMeets && !afterPunctuation)
                text += ' ';
        }
        text += line.substr(at);
    }
    return text;
}

// The question about the rest, with N for the number of items left.
std::string QuestionAsQuoted()
{
    std::string question = GoOnQuestion(7);
    question.replace(question.find(" 7 "), 3, " N ");
    return question;
}

TEST(UserGuide, EveryMessageOfTheProgramIsQuotedWordForWord)
{
    // The wildcard's and the format's messages stand with their rules in
    // the appendix.
    const std::string text = RunningText(ReadGuide()) + RunningText(ReadReference());
    std::vector<std::string> messages = {kTooLongSentence,
                                         kLinkLoopSentence,
                                         kLinkInsideLoopSentence,
                                         kInvalidNameSentence,
                                         kRootSentence,
                                         kNoOrdinaryFormSentence,
                                         kNoMatchSentence,
                                         kAllEarlierCopiesSentence,
                                         kRootFoldersSentence,
                                         kMeetingSentence,
                                         kFolderNameTakenSentence,
                                         kFileNameTakenSentence,
                                         kUnreadableFolderSentence,
                                         kElevatedDriveSentence,
                                         kRedirectedSentence,
                                         kTrailingDotSentence,
                                         kUnusableFormatSentence,
                                         kUnusableNameSentence,
                                         kUnreadableTimeSentence,
                                         InvalidNameCharsMessage(),
                                         UnusableDateTextMessage("…"),
                                         FormatTooLongMessage(),
                                         DateTextTooLongMessage(),
                                         SameNameMessage("…"),
                                         CannotWrite("…").Message() + ".",
                                         OutsideCodePageMessage("…"),
                                         kEarlierCopiesSentence,
                                         kNotCopiedSentence,
                                         kUnheldSettingsSentence,
                                         QuestionAsQuoted()};
    for (const std::string& message : messages)
        EXPECT_NE(text.find("「" + message + "」"), std::string::npos) << message;
}

TEST(UserGuide, SaysHowALongPathIsShownAndWhereANameEnds)
{
    const std::string text = RunningText(ReadReference());
    const std::string lines = "長いパスは \\ の後ろで " + std::to_string(kPathLineUnits) + " 文字以内の行に分け、" +
                              std::to_string(kMostPathLines) + " 行を超えるときは最初の " +
                              std::to_string(kHeadPathLines) + " 行と最後の " + std::to_string(kTailPathLines) +
                              " 行だけを示して、間を「…」の行で省きます。";
    EXPECT_NE(text.find(lines), std::string::npos) << lines;
    EXPECT_NE(text.find("日付を付けた名前が " + std::to_string(kMaxNameUnits + 1) + " 文字以上"), std::string::npos);
}

TEST(UserGuide, AVerbatimPathIsTakenInItsOrdinaryFormOnlyWhenThatNamesTheSameItem)
{
    const std::string text = RunningText(ReadReference());
    EXPECT_NE(text.find(R"(\\?\C:\… や \\?\UNC\server\share\… の形のパスは、C:\… や \\server\share\… と)"
                        "同じものを指すときだけ、その形に直して扱います。"),
              std::string::npos);
    EXPECT_EQ(OrdinaryForm(R"(\\?\C:\Docs\report.doc)"), R"(C:\Docs\report.doc)");
    EXPECT_EQ(OrdinaryForm(R"(\\?\UNC\server\share\report.doc)"), R"(\\server\share\report.doc)");
    // The guide's example of a path whose ordinary form names another item.
    EXPECT_NE(text.find("（名前の最後がピリオドか空白のときなど）"), std::string::npos);
    EXPECT_EQ(OrdinaryForm(R"(\\?\C:\Docs\trail.)"), std::nullopt);
    EXPECT_EQ(OrdinaryForm(R"(\\?\C:\Docs\sp )"), std::nullopt);
}

// The reserved names the guide lists, a few to an item of the list under
// its lead, its ranges ("COM0～COM9") spelt out.
std::vector<std::string> ReservedNamesOfTheGuide(const std::vector<std::string>& lines)
{
    const std::string lead = "Windows の予約名は次のとおりです。";
    const std::string bullet = "  - ";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(lead) == std::string::npos)
        ++at;
    while (at < lines.size() && lines[at].compare(0, bullet.size(), bullet) != 0)
        ++at;
    std::vector<std::string> names;
    const std::string comma = "、";
    const std::string wave = "～";
    for (; at < lines.size() && lines[at].compare(0, bullet.size(), bullet) == 0; ++at) {
        const std::string list = lines[at].substr(bullet.size());
        for (std::size_t from = 0; from <= list.size();) {
            std::size_t end = list.find(comma, from);
            if (end == std::string::npos)
                end = list.size();
            const std::string item = list.substr(from, end - from);
            if (const std::size_t range = item.find(wave); range != std::string::npos) {
                const std::string first = item.substr(0, range);
                const std::string last = item.substr(range + wave.size());
                for (char digit = first.back(); digit <= last.back(); ++digit)
                    names.push_back(first.substr(0, first.size() - 1) + digit);
            } else {
                names.push_back(item);
            }
            from = end + comma.size();
        }
    }
    return names;
}

TEST(UserGuide, TheReservedNamesItListsAreThoseTheProgramRefuses)
{
    const std::string text = RunningText(ReadReference());
    const std::vector<std::string> names = ReservedNamesOfTheGuide(Lines(ReadReference()));
    ASSERT_EQ(names.size(), 32u) << "the list is not read right";
    for (const std::string& name : names) {
        EXPECT_TRUE(IsReservedDeviceName(name)) << name;
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(IsReservedDeviceName(lower + ".txt")) << "the guide says: in any case, before an extension";
    }
    EXPECT_NE(text.find("NUL.txt"), std::string::npos);
    EXPECT_TRUE(IsReservedDeviceName("NUL.txt"));
    EXPECT_NE(text.find("NUL .txt"), std::string::npos);
    EXPECT_TRUE(IsReservedDeviceName("NUL .txt"));
    // An empty date text is not the empty format, which is yyyymmdd.
    const FixedClock clock{kGuideMoment};
    const FormatSettings fs = JapaneseWindows();
    const DateContext ctx{clock, fs};
    EXPECT_FALSE(IsUsableName(MakeDateText("''", ctx)));
    EXPECT_TRUE(IsUsableName(MakeDateText("", ctx)));
}

class UserGuideWildcards : public ::testing::Test {
protected:

    // The names that a wildcard over these matches keeps, on the guide's day.
    std::vector<std::string> Kept(const std::vector<WildcardMatch>& matches, const std::string& pattern)
    {
        const FixedClock clock{kGuideMoment};
        const FormatSettings fs = JapaneseWindows();
        const DateContext ctx{clock, fs};
        const FakeFileNames names;
        const std::vector<bool> earlier = EarlierGenerations(matches, WithPattern(rule, pattern), ctx, names);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < matches.size(); ++i)
            if (!earlier[i])
                kept.push_back(ExtractFileName(matches[i].path));
        return kept;
    }

    // The guide keeps the day-to-day cases; the appendix the rules of what is
    // left out.
    const std::string text = RunningText(ReadGuide());
    const std::string reference = RunningText(ReadReference());
    DatingRule rule = StartingDatingRule();
};

TEST_F(UserGuideWildcards, InFolderModeTheDateShapedFoldersOfTheGuideAreLeftOut)
{
    rule.dateFolder = true;
    const std::vector<WildcardMatch> matches = {{"C:\\Docs\\2026", true},
                                                {"C:\\Docs\\2026-03", true},
                                                {"C:\\Docs\\2026-03-04", true},
                                                {"C:\\Docs\\2026-03-04 old", true}};
    EXPECT_EQ(Kept(matches, "yyyy-mm-dd"), (std::vector<std::string>{"2026", "2026-03", "2026-03-04 old"}));
    EXPECT_NE(reference.find("yyyy-mm-dd なら 2026-03-04 は外し、2026、2026-03、2026-03-04 old は外しません。"),
              std::string::npos);
}

TEST_F(UserGuideWildcards, InFileNameModeAnEarlierGenerationIsLeftOutAndTwoDatedFilesAreBothTaken)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    EXPECT_EQ(Kept({{"C:\\Docs\\report.doc"}, {"C:\\Docs\\report2026-03-04.doc"}}, "yyyy-mm-dd"),
              (std::vector<std::string>{"report.doc"}));
    EXPECT_NE(reference.find("report.doc と report2026-03-04.doc があれば、どちらからも report2026-03-05.doc が"
                        "できるので、report.doc だけにコピーを作ります。"),
              std::string::npos);
    EXPECT_EQ(Kept({{"C:\\Docs\\memo_v1.doc"}, {"C:\\Docs\\memo_v2.doc"}}, "yyyymmdd"),
              (std::vector<std::string>{"memo_v1.doc", "memo_v2.doc"}));
    EXPECT_NE(text.find("一度に渡すと、最初の memo_v1.doc だけにコピーを作ります。"), std::string::npos);
}

// The appendix's order of a wildcard's matches, with the fake's natural
// comparison standing for Explorer's (the kit checks Windows' own).
TEST_F(UserGuideWildcards, MatchesComeInExplorersOrderDigitsByValueAndCaseIgnored)
{
    EXPECT_NE(reference.find("一致した項目は、エクスプローラーで名前順に並べたときと同じ順に処理します。"
                             "名前の中の数字は数の大きさで比べ（memo_v2.doc は memo_v10.doc より前）、"
                             "大文字と小文字は区別しません。"),
              std::string::npos);
    FakeSystem fake;
    FakeFileNames names;
    names.folders["C:\\Docs\\"] = {{"memo_v10.doc"}, {"Memo_v3.doc"}, {"memo_v2.doc"}};
    EXPECT_EQ(ExpandArgument("C:\\Docs\\memo_v*.doc", WithPattern(rule, "yyyy-mm-dd"), names, fake.system),
              (std::vector<std::string>{"C:\\Docs\\memo_v2.doc", "C:\\Docs\\Memo_v3.doc", "C:\\Docs\\memo_v10.doc"}));
}

// Both texts say what a wildcard leaves out as an earlier copy: in folder
// mode a date-shaped folder always, in file-name mode a dated name only
// beside its original; alone, it is dated again and nothing is said.
TEST_F(UserGuideWildcards, AnEarlierCopyIsLeftOutOnlyBesideItsOriginalButADateFolderAlways)
{
    EXPECT_NE(text.find("日付フォルダと同じ形の名前のフォルダを、前のコピーとしていつも外します。"), std::string::npos);
    EXPECT_NE(reference.find("日付フォルダと同じ形の名前のフォルダを、いつも前のコピーとして外します。"), std::string::npos);
    const std::string onlyBeside = "［ファイル名に日付をつける］では、元の項目も一致したときだけ、前のコピーとして外します。";
    EXPECT_NE(text.find(onlyBeside), std::string::npos);
    EXPECT_NE(reference.find(onlyBeside), std::string::npos);
    const std::string example = "yyyy-mm-dd で［ファイルの最後］なら、report2026-03-01.doc だけがあるフォルダで、"
                                "*.doc から report2026-03-05.doc を作ります。";
    EXPECT_NE(text.find("たとえば " + example), std::string::npos);
    EXPECT_NE(reference.find(example + "メッセージは出ません。"), std::string::npos);

    FakeSystem fake;
    OnTheGuidesDay(fake);
    FakeFileNames names;
    DatingRule rule{false, DatePlace::End, "yyyy-mm-dd"};
    names.folders["C:\\Docs\\"] = {{"report2026-03-01.doc"}};
    EXPECT_EQ(ExpandArgument("C:\\Docs\\*.doc", rule, names, fake.system),
              std::vector<std::string>{"C:\\Docs\\report2026-03-01.doc"});
    EXPECT_TRUE(fake.reporter.messages.empty());
    EXPECT_EQ(MakeDatedName("C:\\Docs\\report2026-03-01.doc", "yyyy-mm-dd", DatePlace::End, fake.system),
              "report2026-03-05.doc");
    // A date folder alone is left out all the same, and that is said.
    rule.dateFolder = true;
    names.folders["C:\\Docs\\"] = {{"2026-03-01", true}};
    EXPECT_TRUE(ExpandArgument("C:\\Docs\\*", rule, names, fake.system).empty());
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    EXPECT_EQ(fake.reporter.messages[0].text.rfind(kAllEarlierCopiesSentence, 0), 0u);
}

std::vector<std::string> Sections(const std::string& text)
{
    std::vector<std::string> sections;
    for (const std::string& line : Lines(text))
        if (line.compare(0, std::string("■ ").size(), "■ ") == 0)
            sections.push_back(line.substr(std::string("■ ").size()));
    return sections;
}

// The guide's sections, in the order a Japanese freeware readme has them,
// the version history last.
TEST(UserGuide, HasTheSectionsOfAFreewareReadmeInTheirOrder)
{
    const std::vector<std::string> expected = {"概要",           "動作環境",     "ファイル構成",       "インストール",
                                               "使い方",         "設定",         "注意事項",           "アンインストール",
                                               "メッセージ一覧", "不具合の報告", "著作権・ライセンス", "更新履歴"};
    EXPECT_EQ(Sections(ReadGuide()), expected);
    const std::string guide = ReadGuide();
    for (const char* field : {"ソフト名", "バージョン", "公開日", "作者", "動作環境", "種別", "ライセンス", "連絡先",
                              "配布元"})
        EXPECT_LT(guide.find("\r\n【" + std::string(field) + "】"), guide.find("■ 概要")) << field << " is not in the header";
    // The project's own pages, named as such: no address is made up.
    EXPECT_NE(guide.find("【連絡先】このプロジェクトの Issues のページ"), std::string::npos);
    EXPECT_NE(guide.find("【配布元】このプロジェクトの Releases のページ"), std::string::npos);
    EXPECT_EQ(guide.find("http"), std::string::npos);
    // The disclaimer in the standard wording of Japanese licences.
    EXPECT_NE(RunningText(guide).find("商品性、特定目的への適合性および権利の非侵害"), std::string::npos);
}

// The appendix holds what moved out of the user's part.
TEST(UserGuide, TheReferenceHoldsTheRulesInFull)
{
    const std::vector<std::string> expected = {"日付の付き方", "ワイルドカード", "一度に渡した項目", "日付のパターン",
                                               "使えないフォーマット",
                                               "tomelo.ini", "パスの長さ", "名前に使えないもの",
                                               "メッセージの中のパス", "トメロのウィンドウ"};
    EXPECT_EQ(Sections(ReadReference()), expected);
    const std::string text = RunningText(ReadReference());
    for (const char* subject : {"サロゲート", "元号", "フォント", "8.3 形式"})
        EXPECT_NE(text.find(subject), std::string::npos) << subject;
}

// Every "→" example of the guide, with what it was made with.
enum class Mode { Folder, Start, End };

struct Example {
    std::string pattern;
    Mode mode;
    std::string source;
    std::string expected;
    int day = kGuideMoment.day;
    // Dated by the item's own last write on that day of the guide's month,
    // handed over on the guide's day.
    bool byItsOwnTime = false;
};

const Example kExamples[] = {
    {"yyyy-mm-dd", Mode::Folder, "C:\\Docs\\report.doc", "C:\\Docs\\2026-03-05\\report.doc"},
    {"yyyy-mm-dd", Mode::Start, "report.doc", "2026-03-05report.doc"},
    {"yyyy-mm-dd", Mode::End, "report.doc", "report2026-03-05.doc"},
    {"yyyy-mm-dd", Mode::End, "資料.old", "資料2026-03-05.old"},
    {"yyyy-mm-dd", Mode::End, "archive.tar.gz", "archive.tar2026-03-05.gz"},
    {"yyyy-mm-dd", Mode::Start, "2026-03-04report.doc", "2026-03-05report.doc"},
    {"yyyymmdd", Mode::Start, "2024年度計画.xlsx", "20260305年度計画.xlsx"},
    {"yyyymmdd", Mode::Start, "01_議事録.docx", "20260305_議事録.docx"},
    {"yyyymmdd", Mode::End, "報告書_v2.doc", "報告書_v20260305.doc"},
    {"yyyy-mm-dd", Mode::Start, "12345.txt", "2026-03-05.txt"},
    // A digit run may be missing: the 年 of the name counts as the old date's.
    {"yyyy年", Mode::Start, "年報.pdf", "2026年報.pdf"},
    // The part after the last dot is taken for the extension, on the next
    // day too.
    {"yyyy.mm.dd", Mode::End, "資料", "資料2026.03.05"},
    {"yyyy.mm.dd", Mode::End, "資料2026.03.05", "資料2026.032026.03.06.05", 6},
    // The same at the start of the name.
    {"yyyy.mm.dd", Mode::Start, "資料", "2026.03.05資料"},
    {"yyyy.mm.dd", Mode::Start, "2026.03.05資料", "2026.03.06.05資料", 6},
    // A name's closing separator and digits are taken for the date; a
    // format whose ends are no digits keeps them.
    {"_yyyymmdd", Mode::End, "議事録_0312.docx", "議事録_20260305.docx"},
    {"_yyyymmdd", Mode::End, "見積_001.xlsx", "見積_20260305.xlsx"},
    {"(yyyy-mm-dd)", Mode::End, "議事録_0312.docx", "議事録_0312(2026-03-05).docx"},
    {"(yyyy-mm-dd)", Mode::End, "見積_001.xlsx", "見積_001(2026-03-05).xlsx"},
    {"(yyyy-mm-dd)", Mode::Start, "01_議事録.docx", "(2026-03-05)01_議事録.docx"},
    // Two dated files that meet in one name: one batch dates the first.
    {"yyyymmdd", Mode::End, "memo_v1.doc", "memo_v20260305.doc"},
    {"yyyymmdd", Mode::End, "memo_v2.doc", "memo_v20260305.doc"},
    // 更新日時: report.doc last saved on 2 March.
    {"yyyy-mm-dd", Mode::Folder, "C:\\Docs\\report.doc", "C:\\Docs\\2026-03-02\\report.doc", 2, true},
    {"yyyy-mm-dd", Mode::End, "report.doc", "report2026-03-02.doc", 2, true},
};

std::string Made(const Example& example, const std::string& pattern, const DateContext& ctx)
{
    if (example.mode == Mode::Folder)
        return ExtractFilePath(example.source) + MakeFolderName(pattern, ctx) + "\\" +
               ExtractFileName(example.source);
    return MakeDatedName("C:\\Docs\\" + example.source, pattern, DatePlaceOf(example.mode == Mode::Start ? 0 : 1), ctx);
}

// The copy that a batch on the guide's day makes of an item last written on
// the example's day, dated by the item's own time: the whole path of a copy
// in a date folder, the name of a dated one.
std::string MadeByItsOwnTime(const Example& example)
{
    const std::string path =
        example.source.find('\\') == std::string::npos ? "C:\\Docs\\" + example.source : example.source;
    FakeSystem fake;
    OnTheGuidesDay(fake);
    fake.files.files.insert(path);
    fake.files.writeTimesUtc[path] = DateTime{2026, 3, example.day, 10, 0, 0, 0};
    DatingRule rule = StartingDatingRule();
    rule.source = DateBasis::Modified;
    rule.dateFolder = example.mode == Mode::Folder;
    rule.place = DatePlaceOf(example.mode == Mode::Start ? 0 : 1);
    rule.pattern = example.pattern;
    ProcessItem(path, rule, fake.system);
    if (fake.copier.requests.size() != 1 || !fake.reporter.messages.empty())
        return "no copy, or a message";
    const std::string& to = fake.copier.requests[0].to;
    const std::string target = to.substr(0, to.find('\0'));
    return example.mode == Mode::Folder ? target + "\\" + ExtractFileName(path) : ExtractFileName(target);
}

TEST(UserGuide, EveryArrowExampleIsWhatTheProgramMakes)
{
    const FormatSettings fs = JapaneseWindows();
    for (const Example& example : kExamples) {
        if (example.byItsOwnTime) {
            EXPECT_EQ(MadeByItsOwnTime(example), example.expected) << example.source << " by its own time";
            continue;
        }
        DateTime moment = kGuideMoment;
        moment.day = example.day;
        const FixedClock clock{moment};
        const DateContext ctx{clock, fs};
        EXPECT_EQ(Made(example, example.pattern, ctx), example.expected) << example.source;
        // The guide says that the empty format is yyyymmdd.
        if (example.pattern == "yyyymmdd") {
            EXPECT_EQ(Made(example, "", ctx), example.expected) << example.source << " with the empty format";
        }
    }
}

TEST(UserGuide, EveryArrowExampleIsOneOfTheCheckedOnes)
{
    std::set<std::pair<std::string, std::string>> shown;
    for (const std::string& line : Lines(ReadGuide() + ReadReference())) {
        const std::size_t arrow = line.find(" → ");
        // An arrow between quoted words walks through menus.
        if (arrow == std::string::npos || line.find("「") != std::string::npos || line.find("［") != std::string::npos)
            continue;
        const std::vector<std::string> before = Columns(line.substr(0, arrow));
        const std::string after = line.substr(arrow + std::string(" → ").size());
        ASSERT_EQ(before.size(), 1u) << line;
        EXPECT_EQ(after.find(' '), std::string::npos) << "one name on each side: " << line;
        shown.insert({before[0], after});
    }
    std::set<std::pair<std::string, std::string>> checked;
    for (const Example& example : kExamples)
        checked.insert({example.source, example.expected});
    for (const auto& [source, expected] : shown)
        EXPECT_TRUE(checked.count({source, expected})) << source << " → " << expected << " is not checked";
    for (const auto& [source, expected] : checked)
        EXPECT_TRUE(shown.count({source, expected})) << source << " → " << expected << " is not in the guide";
}

// The cautions of the guide, each tied to what the engine does.
class UserGuideCautions : public ::testing::Test {
protected:

    const FixedClock clock{kGuideMoment};
    const FormatSettings fs = JapaneseWindows();
    const DateContext ctx{clock, fs};
    const std::string text = RunningText(ReadGuide());
    const std::string reference = RunningText(ReadReference());
    DatingRule rule = StartingDatingRule();
};

TEST_F(UserGuideCautions, ADotInTheFormatSplitsTheNameInFileNameModeOnly)
{
    EXPECT_NE(text.find("フォーマットに . を含めると、日付の . が拡張子の区切りとみなされます。"), std::string::npos);
    EXPECT_NE(text.find("［ファイル名に日付をつける］では . を含まないフォーマットを使ってください。"
                        "［日付でフォルダを作成する］では問題ありません。"),
              std::string::npos);
    // Folder mode: the date text is the folder's whole name.
    EXPECT_EQ(MakeFolderName("yyyy.mm.dd", ctx), "2026.03.05");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\資料", "yyyy.mm.dd", DatePlaceOf(0), ctx), "2026.03.05資料");
    EXPECT_EQ(ExtractFileExt("2026.03.05資料"), ".05資料") << "the name is split at its last dot";
}

TEST_F(UserGuideCautions, AFormatSuchAsNulIsRefusedPerMode)
{
    EXPECT_NE(reference.find("'NUL' でも report.doc からは使える名前 reportNUL.doc ができ、コピーを作ります。"),
              std::string::npos);
    EXPECT_NE(reference.find("［日付でフォルダを作成する］：日付フォルダの名前として調べます。"
                             "名前にならないフォーマットでは、何も作りません。"),
              std::string::npos);
    EXPECT_NE(text.find("結果が名前にならないフォーマット（NUL など）は使えません"), std::string::npos);
    // File-name mode: the date text passes, and the dated name is usable.
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    FakeSystem fileMode;
    EXPECT_FALSE(RefuseUnusableFormat(WithPattern(rule, "'NUL'"), fileMode.system, fileMode.system.reporter));
    EXPECT_TRUE(fileMode.reporter.messages.empty());
    EXPECT_EQ(MakeDatedName("C:\\Docs\\report.doc", "'NUL'", DatePlaceOf(1), ctx), "reportNUL.doc");
    EXPECT_TRUE(IsUsableName("reportNUL.doc"));
    // Folder mode: NUL is no folder's name.
    rule.dateFolder = true;
    FakeSystem folderMode;
    EXPECT_TRUE(RefuseUnusableFormat(WithPattern(rule, "'NUL'"), folderMode.system, folderMode.system.reporter));
    ASSERT_EQ(folderMode.reporter.messages.size(), 1u);
    EXPECT_NE(folderMode.reporter.messages[0].text.find(kUnusableFormatSentence), std::string::npos);
}

TEST_F(UserGuideCautions, AFormatWithoutSeparatorsCannotTellADigitFromADate)
{
    EXPECT_NE(reference.find("yyyymmdd で［ファイルの最後］のとき、*.doc が 資料.doc、資料2.doc、資料20260301.doc に"
                             "一致すると、次のようになります。"),
              std::string::npos);
    EXPECT_NE(reference.find("資料20260301.doc は、資料.doc の前のコピーとして外します。"), std::string::npos);
    EXPECT_NE(reference.find("コピーの名前が、資料.doc のコピーと同じ 資料20260305.doc になるからです"),
              std::string::npos);
    EXPECT_NE(reference.find("(yyyymmdd) なら、資料2.doc のコピーは 資料2(20260305).doc です。"), std::string::npos);
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    const std::vector<WildcardMatch> matches = {
        {"C:\\Docs\\資料.doc"}, {"C:\\Docs\\資料2.doc"}, {"C:\\Docs\\資料20260301.doc"}};
    const FakeFileNames names;
    const std::vector<bool> earlier = EarlierGenerations(matches, WithPattern(rule, "yyyymmdd"), ctx, names);
    EXPECT_EQ(earlier, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(MakeDatedName("C:\\Docs\\資料.doc", "yyyymmdd", DatePlace::End, ctx), "資料20260305.doc");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\資料2.doc", "yyyymmdd", DatePlace::End, ctx), "資料20260305.doc");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\資料2.doc", "(yyyymmdd)", DatePlace::End, ctx), "資料2(20260305).doc");
    EXPECT_EQ(MakeDatedName("C:\\Docs\\資料.doc", "(yyyymmdd)", DatePlace::End, ctx), "資料(20260305).doc");
}

// A name that ends in the format's separator and digits loses them, and the
// items beside it then meet its copy; a format whose ends are no digits
// keeps every name's digits.
TEST_F(UserGuideCautions, NamesEndingInDigitsKeepThemOnlyWithAFormatWhoseEndsAreNoDigits)
{
    EXPECT_NE(text.find("_yyyymmdd を［ファイルの最後］で使うと、名前の最後の _ と数字が置き換わります。"),
              std::string::npos);
    EXPECT_NE(text.find("一緒に渡した 議事録_0319.docx と 見積_002.xlsx は、コピーの名前が同じになるので"
                        "コピーされません"),
              std::string::npos);
    EXPECT_NE(text.find("名前の最後や先頭が数字のファイルには、(yyyy-mm-dd) のように両端が数字ではないフォーマットを"
                        "使ってください。数字が残ります。"),
              std::string::npos);
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    const std::vector<std::string> items = {"C:\\Docs\\議事録_0312.docx", "C:\\Docs\\議事録_0319.docx",
                                            "C:\\Docs\\見積_001.xlsx", "C:\\Docs\\見積_002.xlsx"};
    struct Case {
        const char* pattern;
        std::vector<std::string> copies;
        std::vector<std::string> named;   // the items left out, as the message names them
    };
    const Case cases[] = {
        {"_yyyymmdd",
         {"C:\\Docs\\議事録_20260305.docx", "C:\\Docs\\見積_20260305.xlsx"},
         {"議事録_0319.docx → 議事録_20260305.docx", "見積_002.xlsx → 見積_20260305.xlsx"}},
        {"(yyyy-mm-dd)",
         {"C:\\Docs\\議事録_0312(2026-03-05).docx", "C:\\Docs\\議事録_0319(2026-03-05).docx",
          "C:\\Docs\\見積_001(2026-03-05).xlsx", "C:\\Docs\\見積_002(2026-03-05).xlsx"},
         {}},
    };
    for (const Case& c : cases) {
        FakeSystem fake;
        OnTheGuidesDay(fake);
        const FakeFileNames names;
        const bool stop = false;
        DateItems(items, WithPattern(rule, c.pattern), fake.system, names, stop);
        std::vector<std::string> copies;
        for (const ShellRequest& request : fake.copier.requests)
            copies.push_back(request.to.substr(0, request.to.find('\0')));
        EXPECT_EQ(copies, c.copies) << c.pattern;
        if (c.named.empty()) {
            EXPECT_TRUE(fake.reporter.messages.empty()) << c.pattern;
            continue;
        }
        ASSERT_EQ(fake.reporter.messages.size(), 1u) << c.pattern;
        EXPECT_EQ(fake.reporter.messages[0].text.rfind(kMeetingSentence, 0), 0u);
        for (const std::string& line : c.named)
            EXPECT_NE(fake.reporter.messages[0].text.find("\n" + line), std::string::npos) << line;
    }
}

TEST_F(UserGuideCautions, ADatedNameCanBeAnUnrelatedOriginal)
{
    EXPECT_NE(text.find("確認のダイアログが示すファイルを確かめてください。"), std::string::npos);
    EXPECT_NE(text.find("scan1.pdf のコピーの名前は scan20260305.pdf です。"), std::string::npos);
    EXPECT_EQ(MakeDatedName("C:\\Scans\\scan1.pdf", "yyyymmdd", DatePlaceOf(1), ctx), "scan20260305.pdf");
}

TEST_F(UserGuideCautions, SaysWhatASecondFolderCopyAndACancelLeave)
{
    EXPECT_NE(text.find("1 回目のあとで元から削除したファイルや名前を変えたファイルは、コピーに残ったままです。"),
              std::string::npos);
    EXPECT_NE(text.find("途中でキャンセルすると、それまでにコピーしたファイルは残ります。トメロが消すのは、"
                        "そのとき作って空のまま残った日付フォルダだけです。"),
              std::string::npos);
    EXPECT_NE(text.find("トメロは古いコピーを消しません。"), std::string::npos);
    EXPECT_NE(text.find("バックアップにはなりません。"), std::string::npos);
    EXPECT_NE(text.find("一つの tomelo.ini を使います。"), std::string::npos);
    EXPECT_NE(text.find("今日のコピーに重ねてコピーします（同じ名前のファイルは置き換えるか尋ねます。"
                        "中にもう一つ作るのではありません）。"),
              std::string::npos);
    // A folder's second copy goes onto the first: the copy's destination is
    // the dated folder's parent, never the dated folder itself.
    FakeSystem fake;
    fake.files.folders = {"C:\\Docs\\資料", "C:\\Docs\\資料2004-02-14"};
    fake.files.listings["C:\\Docs\\資料"] = {{"計画.xlsx"}};
    CopyWithDatedName("C:\\Docs\\資料", "C:\\Docs\\資料2004-02-14", true, fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].from.rfind("C:\\Docs\\資料\\*", 0), 0u) << "the folder's contents";
    EXPECT_EQ(fake.copier.requests[0].to.rfind("C:\\Docs\\資料2004-02-14", 0), 0u);
    EXPECT_EQ(fake.copier.requests[0].to.find("資料2004-02-14\\資料"), std::string::npos) << "never into it";
}

TEST_F(UserGuideCautions, AWholeSelectionLeavesOutTheEarlierCopiesBesideItsItems)
{
    EXPECT_NE(text.find("Ctrl+A などで選んで渡したときも、同じフォルダのほかの項目の前のコピーと今日の日付フォルダを"
                        "外します"),
              std::string::npos);
    EXPECT_NE(reference.find("同じフォルダのほかの項目の前のコピーは、コピーせずに外します。"), std::string::npos);
    EXPECT_NE(reference.find("［日付でフォルダを作成する］の今日の日付フォルダは、いつも外します。"), std::string::npos);
    EXPECT_NE(reference.find("日付の名前のフォルダ（写真の取り込みでできた 2024-05-03 など）だけを渡したときは、"
                             "ほかの項目と同じようにコピーします。"),
              std::string::npos);
    EXPECT_NE(reference.find("次の三つを一度に渡すと、report.doc だけにコピーを作ります。"), std::string::npos);
    struct Case {
        bool folderMode;
        std::set<std::string> folders;
        std::vector<std::string> items;
        std::vector<std::string> copies;
    };
    const Case cases[] = {
        {false, {}, {"C:\\Docs\\report.doc", "C:\\Docs\\report2026-03-04.doc", "C:\\Docs\\report2026-03-05.doc"},
         {"C:\\Docs\\report2026-03-05.doc"}},
        {true, {"C:\\Docs\\2026-03-04", "C:\\Docs\\2026-03-05"},
         {"C:\\Docs\\2026-03-04", "C:\\Docs\\2026-03-05", "C:\\Docs\\report.doc"}, {"C:\\Docs\\2026-03-05"}},
        {true, {"C:\\Photos\\2024-05-03"}, {"C:\\Photos\\2024-05-03"}, {"C:\\Photos\\2026-03-05"}},
    };
    for (const Case& c : cases) {
        FakeSystem fake;
        OnTheGuidesDay(fake);
        fake.files.folders = c.folders;
        rule.dateFolder = c.folderMode;
        rule.place = DatePlace::End;
        const FakeFileNames names;
        const bool stop = false;
        DateItems(c.items, WithPattern(rule, "yyyy-mm-dd"), fake.system, names, stop);
        std::vector<std::string> copies;
        for (const ShellRequest& request : fake.copier.requests)
            copies.push_back(request.to.substr(0, request.to.find('\0')));
        EXPECT_EQ(copies, c.copies) << c.items[0];
    }
}

TEST_F(UserGuideCautions, SaysWhatYesAndNoDoAfterACancelledItem)
{
    EXPECT_NE(reference.find("「はい」：残りの項目をコピーします。"), std::string::npos);
    EXPECT_NE(reference.find("「いいえ」：ここで止めます。Enter キーでも同じです。"), std::string::npos);
    EXPECT_NE(reference.find("「いいえ」か、タスクバーの「ウィンドウを閉じる」を選んで止めたときは、"
                             "コピーしなかった残りの項目を、最後にメッセージで知らせます。"),
              std::string::npos);
    EXPECT_NE(text.find("ダイアログの「キャンセル」などでコピーが止まると、残りの項目があれば、"
                        "トメロが続けるかどうかを尋ねます。「いいえ」（Enter キー）で止まります。"),
              std::string::npos);
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    for (const bool yes : {true, false}) {
        FakeSystem fake;
        OnTheGuidesDay(fake);
        fake.copier.results = {ShellResult{1223, true}};
        fake.reporter.answers = {yes};
        const FakeFileNames names;
        const bool stop = false;
        DateItems({"C:\\Docs\\a.doc", "C:\\Docs\\b.doc"}, WithPattern(rule, "yyyy-mm-dd"), fake.system, names, stop);
        EXPECT_EQ(fake.reporter.questions.size(), 1u);
        EXPECT_EQ(fake.copier.requests.size(), yes ? 2u : 1u);
        EXPECT_EQ(fake.reporter.messages.size(), yes ? 0u : 1u);
    }
}

TEST(UserGuide, SaysThatASettingsFileSavedAsUtf8IsRead)
{
    const std::string text = RunningText(ReadReference());
    EXPECT_NE(text.find("メモ帳の「UTF-8」や「UTF-8 (BOM 付き)」で保存したファイルも、UTF-8 として読みます。"),
              std::string::npos);
    EXPECT_NE(text.find("トメロがファイル全体をその Windows の文字コードで書き直します（BOM は付きません）。"),
              std::string::npos);
    EXPECT_NE(RunningText(ReadGuide()).find("メモ帳の UTF-8 で保存しても読めます。"), std::string::npos);
    EXPECT_EQ(text.find("BOM を読み飛ばしません"), std::string::npos) << "the old advice";
}

}  // namespace
