/*
 * Checks that the settings, which live in global variables, survive the trip to tomelo.ini and
 * back, on the real disk and through the platform's own profile service. A test places raw bytes
 * in the file or sets the globals, calls ReadSettings or WriteSettings with the fixture's system,
 * and then compares the globals or the bytes on disk. The globals outlive a test, so the fixture
 * resets them around each one, and the round trips reset them again between writing and reading.
 * Tests whose expected bytes belong to code page 932 are skipped under another code page.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "DialogAnswerer.h"
#include "Exception.h"
#include "Messages.h"
#include "ModulePath.h"
#include "ProfileText.h"
#include "WinTestBed.h"
#include "uGlobal.h"

namespace {

// One key line; a key that stands before the first header has an empty section.
struct Line {
    std::string section;
    std::string key;
    std::string value;
};

// The file's key lines in order, blanks around "=" dropped: the profile
// service normalises them when it rewrites the file.
std::vector<Line> ParseIni(const std::string& bytes)
{
    std::vector<Line> lines;
    std::istringstream in(bytes);
    std::string line;
    std::string section;
    // The carriage return counts as a blank because getline cuts at the line feed only and leaves
    // the \r of a \r\n file on the line.
    auto trim = [](std::string s) {
        const auto b = s.find_first_not_of(" \t\r");
        const auto e = s.find_last_not_of(" \t\r");
        // A string of nothing but blanks has no first non-blank character, and substr at npos
        // would throw.
        return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // For "[Section]" the bracket is found at 8, so 7 characters are taken from position
            // 1.
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        // Only the first "=" divides, so "a=b=c" gives the value "b=c". A line without "=" becomes
        // a key with an empty value, since substr(0, npos) takes it whole.
        lines.push_back({section, trim(line.substr(0, eq)), eq == std::string::npos ? "" : trim(line.substr(eq + 1))});
    }
    return lines;
}

// Compares section names exactly, although the profile service ignores case. A key written twice
// is listed twice, so comparing the result with a full list also catches duplicates.
std::vector<std::string> KeysOf(const std::vector<Line>& lines, const std::string& section)
{
    std::vector<std::string> keys;
    for (const Line& l : lines)
        if (l.section == section)
            keys.push_back(l.key);
    return keys;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        // The settings file is sought beside this executable, which keeps every read and write
        // inside the temporary folder.
        real.system.exeName = temp.Utf8() + "tomelo.exe";
        ini = temp.Wide() + L"tomelo.ini";
    }
    void TearDown() override { ResetSettings(); }

    RealSystem real;
    TempFolder temp;
    // The file that exeName leads to, as a wide path for checks that go straight to the disk.
    std::wstring ini;
};

TEST_F(SettingsFile, MissingFileGivesStartValuesAndIsNotCreated)
{
    // Values other than the start values, so that a read that touches nothing would fail the test.
    DateFormat = "changed";
    HistoryType = false;
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    EXPECT_TRUE(HistoryType);
    EXPECT_FALSE(Exists(ini));
}

TEST_F(SettingsFile, WriteMakesTheSectionWithEveryKeyInOrderTheDateSourceLast)
{
    NormalPosTop = 120;
    NormalPosLeft = 300;
    WriteSettings(real.system);
    const std::vector<Line> lines = ParseIni(ReadBytes(ini));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"HistoryType", "1"},  {"DateAddPosition", "0"}, {"DateFormat", "yyyy-mm-dd"}, {"AskOverWrite", "1"},
        {"NormalPosTop", "120"}, {"NormalPosLeft", "300"}, {"StayOnTop", "1"}, {"DateSource", "0"}};
    // Fatal, because the loop below indexes expected by the position in lines.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].section, "Section");
        EXPECT_EQ(lines[i].key, expected[i].first);
        EXPECT_EQ(lines[i].value, expected[i].second);
    }
}

TEST_F(SettingsFile, ReadsWhatTheFileHolds)
{
    // The section and the first key are in lower case to show that case does not matter. The
    // numbers cover hexadecimal (0x1 is 1), a non-zero flag (7 is true), a sign, and words: "one"
    // leaves 0, and "false" is no number either, so StayOnTop takes its start value, true.
    WriteBytes(ini, "[section]\r\nhistorytype=0\r\nDateAddPosition = 0x1\r\nDateFormat=\"yy-mm-dd-\"\r\n"
                    "AskOverWrite=7\r\nNormalPosTop=-20\r\nNormalPosLeft=one\r\nStayOnTop=false\r\n");
    ReadSettings(real.system);
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(DateAddPosition, 1);
    EXPECT_EQ(DateFormat, "yy-mm-dd-");
    EXPECT_TRUE(AskOverWrite);
    EXPECT_EQ(NormalPosTop, -20);
    EXPECT_EQ(NormalPosLeft, 0);
    EXPECT_TRUE(StayOnTop);
}

TEST_F(SettingsFile, EmptyValueIsKeptForTheStringAndDefaultedForNumbers)
{
    WriteBytes(ini, "[Section]\r\nDateFormat=\r\nDateAddPosition=\r\nHistoryType=\r\n");
    // Set away from the start values: the default for an empty number must be the start value, not
    // what the variable happens to hold.
    HistoryType = false;
    DateAddPosition = 9;
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, "");
    EXPECT_EQ(DateAddPosition, 0);
    EXPECT_TRUE(HistoryType);
}

// An ASCII text as UTF-16 (little-endian) with its byte order mark.
std::string Utf16WithMark(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    // The braces build a string of two characters, so 'A' becomes 41 00. Parentheses would take c
    // as a count, and appending "\0" as a literal would add nothing.
    for (char c : text)
        bytes += std::string{c, '\0'};
    return bytes;
}

// The settings are read with one request for the section; for every file
// it must give what a request per key gives, on the platform that runs it.
TEST_F(SettingsFile, OneReadOfTheSectionGivesWhatAReadOfEachKeyGives)
{
    // Longer than the 2047 bytes that a read with a size of 2048 can return.
    const std::string longValue(3000, 'y');
    const std::string longJapanese = [] {
        std::string text;
        for (int i = 0; i < 1100; ++i)
            text += "\xE5\xB9\xB4";   // 年, two bytes in the Japanese code page
        return text;
    }();
    // The label goes into the failure trace, because all the cases share one loop and one set of
    // expectations.
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"plain", "[Section]\r\nHistoryType=0\r\nDateFormat=yy-mm\r\nStayOnTop=0\r\n"},
        {"quotes", "[Section]\r\nDateFormat=\"yy\"\r\nNormalPosTop='12'\r\nNormalPosLeft=\"\"3\"\"\r\n"
                   "StayOnTop=\"0'\r\nAskOverWrite=\"\r\n"},
        {"blanks", "[Section]\r\n  HistoryType  =  0  \r\nDateFormat=\t yy mm \t\r\n"
                   "DateAddPosition =\r\nNormalPosTop= \" 5 \" \r\n"},
        {"a key twice", "[Section]\r\nDateFormat=first\r\nDateFormat=second\r\nHistoryType=0\r\nHistoryType=1\r\n"},
        {"a key in another case", "[section]\r\ndateformat=lower\r\nHISTORYTYPE=0\r\nDateFormat=later\r\n"},
        {"the 2047-byte cut", "[Section]\r\nDateFormat=" + longValue + "\r\nNormalPosTop=\"" + longValue + "\"\r\n"},
        {"the cut of double-byte characters", "[Section]\r\nDateFormat=" + longJapanese + "\r\n"},
        {"comment lines", "; the settings\r\n[Section]\r\n;DateFormat=commented\r\nDateFormat=yy\r\n"
                          "  ;HistoryType=0\r\n;StayOnTop=0\r\nStayOnTop=1\r\n"},
        {"lines without a key", "[Section]\r\nDateFormat\r\nHistoryType\r\n=0\r\nStayOnTop=0\r\n"},
        {"a value holding =", "[Section]\r\nDateFormat=a=b\r\n"},
        {"other sections", "[Other]\r\nDateFormat=other\r\n[Section]\r\nHistoryType=0\r\n[Next]\r\nStayOnTop=0\r\n"},
        {"a byte order mark", "\xEF\xBB\xBF[Section]\r\nDateFormat=yy\r\nHistoryType=0\r\n"},
        {"UTF-16 with its mark", Utf16WithMark("[Section]\r\nHistoryType=0\r\nDateFormat=\"yy\"\r\n")},
        {"no section", "HistoryType=0\r\n"},
        {"an empty file", ""},
    };
    const char* const keys[] = {"HistoryType", "DateAddPosition", "DateFormat", "AskOverWrite",
                                "NormalPosTop", "NormalPosLeft", "StayOnTop"};
    const std::string file = WideToUtf8(ini);
    // Stands in for an absent key on both sides, so that absent and present but empty stay
    // distinct. No file above holds this text as a value.
    const std::string missing = "(missing)";
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteBytes(ini, f.bytes);
        // The size counts the terminating null, so a value comes back with at most 2047 bytes.
        const ProfileSection section = real.profiles.GetSection(file, "Section", 2048);
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            const std::string* value = section.Find(key);
            EXPECT_EQ(value ? *value : missing, real.profiles.GetString(file, "Section", key, missing, 2048));
        }
        // The program's own reading of a file saved as UTF-8 reads a line
        // as the service does: seen on the files in the code page, uncut.
        if (IsUtf8Profile(f.bytes) || f.bytes.starts_with("\xFF\xFE"))
            continue;
        // The bytes are decoded through the code page first, as SectionOfText is given UTF-8. The
        // limit of 1 << 20 lies far above the 3000-byte values, so neither side cuts them.
        const ProfileSection own = SectionOfText(WideToUtf8(AnsiToWide(f.bytes)), "Section", 1 << 20);
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            const std::string* value = own.Find(key);
            EXPECT_EQ(value ? *value : missing, real.profiles.GetString(file, "Section", key, missing, 1 << 20));
        }
    }
}

TEST_F(SettingsFile, LongPatternReadsBackAsItsFirst2047Bytes)
{
    std::string pattern;
    // Eleven bytes a round: 273 rounds give 3003, which the resize brings down to exactly 3000.
    while (pattern.size() < 3000)
        pattern += "yyyy-mm-dd_";
    pattern.resize(3000);
    DateFormat = pattern;
    WriteSettings(real.system);
    // Without this reset the global would still hold the pattern, and the test would pass even if
    // nothing were read.
    ResetSettings();
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, pattern.substr(0, 2047));
}

TEST_F(SettingsFile, TheCutNeverSplitsADoubleByteCharacter)
{
    SKIP_UNLESS_CODE_PAGE(932);
    // 2046 bytes, then 表 in two: the cut at 2047 bytes leaves 表 out whole.
    const std::string head(2046, 'y');
    // The literal is split before "dd" because d is a hexadecimal digit and would be taken into
    // the \x5c escape. Byte 2047 of the value is \x95, the first half of the character.
    WriteBytes(ini, "[Section]\r\nDateFormat=" + head + "\x95\x5c" "dd\r\n");
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, head);
    // One byte less before it, and 表 fits whole at the end.
    WriteBytes(ini, "[Section]\r\nDateFormat=" + head.substr(1) + "\x95\x5c" "dd\r\n");
    ReadSettings(real.system);
    // 2045 bytes and the two of the character make exactly 2047.
    EXPECT_EQ(DateFormat, head.substr(1) + "表");
}

TEST_F(SettingsFile, JapanesePatternIsStoredInTheCodePageAndRoundTrips)
{
    SKIP_UNLESS_CODE_PAGE(932);
    // The second byte of 表 in code page 932 is 5C, the code of a backslash, so this pattern also
    // shows up any handling that goes byte by byte.
    const std::string pattern = "yyyy'年'mm'月'dd'日表'";
    DateFormat = pattern;
    WriteSettings(real.system);
    // On disk as code page 932 has it, so that existing files keep working.
    EXPECT_NE(ReadBytes(ini).find("DateFormat=yyyy'\x94\x4e'mm'\x8c\x8e'dd'\x93\xfa\x95\x5c'"), std::string::npos);
    ResetSettings();
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, pattern);
}

TEST_F(SettingsFile, AFolderOfAnyNameHoldsTheSettingsFile)
{
    SKIP_UNLESS_CODE_PAGE(932);
    // 한 is outside code page 932: only the W calls can reach this folder.
    const std::wstring folder = temp.Wide() + L"한국어 フォルダ\\";
    // The folder is created without the closing backslash that the path joins below need.
    CreateDirectoryW(folder.substr(0, folder.size() - 1).c_str(), nullptr);
    real.system.exeName = WideToUtf8(folder) + "tomelo.exe";
    WriteBytes(folder + L"tomelo.ini", "[Section]\r\nDateFormat=yy'\x94\x4e'\r\nHistoryType=0\r\n");
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, "yy'年'");
    EXPECT_FALSE(HistoryType);
    DateFormat = "dd";
    WriteSettings(real.system);
    EXPECT_NE(ReadBytes(folder + L"tomelo.ini").find("DateFormat=dd"), std::string::npos);
}

TEST_F(SettingsFile, QuotedAndBlankEdgedPatternsRoundTrip)
{
    // The profile service strips blanks at the edges and one pair of matching quotes: a plain line
    // DateFormat='v'yyyy'x' would read back as v'yyyy'x. Each pattern here would be altered that
    // way or, like the unpaired quote, sits close to the rule.
    for (const char* pattern : {"'v'yyyy'x'", "\"dated\"", " yyyy ", "''", "'yyyy"}) {
        DateFormat = pattern;
        WriteSettings(real.system);
        ResetSettings();
        ReadSettings(real.system);
        EXPECT_EQ(DateFormat, pattern);
    }
}

TEST_F(SettingsFile, OtherSectionsAndKeysSurviveAndKeysKeepTheirLines)
{
    WriteBytes(ini, "[Other]\r\na=1\r\n[Section]\r\nStayOnTop=0\r\nExtra=kept\r\nHistoryType=0\r\n[Last]\r\nb=2\r\n");
    ReadSettings(real.system);
    // One changed setting, so that the write has a value to replace as well as keys to add.
    AskOverWrite = false;
    WriteSettings(real.system);
    const std::vector<Line> lines = ParseIni(ReadBytes(ini));
    EXPECT_EQ(KeysOf(lines, "Other"), std::vector<std::string>{"a"});
    EXPECT_EQ(KeysOf(lines, "Last"), std::vector<std::string>{"b"});
    // StayOnTop, Extra and HistoryType stay where the file had them; the keys it lacked follow in
    // the usual writing order, which leaves DateSource last.
    const std::vector<std::string> section = {"StayOnTop",    "Extra",        "HistoryType",   "DateAddPosition",
                                              "DateFormat",   "AskOverWrite", "NormalPosTop", "NormalPosLeft",
                                              "DateSource"};
    EXPECT_EQ(KeysOf(lines, "Section"), section);
    // A repeated key would overwrite its earlier value here, but the lists of keys compared above
    // already rule repeats out.
    std::map<std::string, std::string> values;
    for (const Line& l : lines)
        values[l.section + "/" + l.key] = l.value;
    EXPECT_EQ(values["Other/a"], "1");
    EXPECT_EQ(values["Last/b"], "2");
    EXPECT_EQ(values["Section/Extra"], "kept");
    EXPECT_EQ(values["Section/StayOnTop"], "0");
    EXPECT_EQ(values["Section/HistoryType"], "0");
    EXPECT_EQ(values["Section/AskOverWrite"], "0");
}

TEST_F(SettingsFile, AFileSavedAsUtf8IsReadAsUtf8WithOrWithoutItsMark)
{
    // Windows' profile service does not find the section on the first line
    // after the mark; Wine's reads the mark, and hides that.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without the mark" : "with the mark");
        WriteBytes(ini, mark + "[Section]\r\nHistoryType=0\r\nDateFormat=yyyy年mm月dd日_\r\n");
        // Needed for the second round, which could otherwise pass on the values read in the first.
        ResetSettings();
        ReadSettings(real.system);
        EXPECT_EQ(DateFormat, "yyyy年mm月dd日_");
        EXPECT_FALSE(HistoryType);
    }
}

TEST_F(SettingsFile, OkRewritesAFileSavedAsUtf8InTheCodePageInOneStep)
{
    SKIP_UNLESS_CODE_PAGE(932);
    WriteBytes(ini, "\xEF\xBB\xBF; 日付の設定\r\n[Section]\r\nDateFormat=yyyy年\r\nExtra=月\r\n\r\n[Other]\r\na=日\r\n");
    ReadSettings(real.system);
    DateFormat = "yy'年'";
    WriteSettings(real.system);
    // The whole file is compared: the mark is gone, the comment and the other section are
    // converted too, and DateFormat changes on its own line. The added keys go after Extra, before
    // the blank line that closes the section.
    EXPECT_EQ(ReadBytes(ini), "; \x93\xFA\x95\x74\x82\xCC\x90\xDD\x92\xE8\r\n[Section]\r\nDateFormat=yy'\x94\x4E'\r\n"
                              "Extra=\x8C\x8E\r\nHistoryType=1\r\nDateAddPosition=0\r\nAskOverWrite=1\r\nNormalPosTop=0\r\n"
                              "NormalPosLeft=0\r\nStayOnTop=1\r\nDateSource=0\r\n\r\n[Other]\r\na=\x93\xFA\r\n");
    // The replacement is prepared under this name and must not stay behind.
    EXPECT_FALSE(Exists(ini + L".new"));
    // The profile service reads it from now on.
    ResetSettings();
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, "yy'年'");
}

TEST_F(SettingsFile, OkLeavesAFileSavedAsUtf8AsItWasWhenItCannotBeRewritten)
{
    SKIP_UNLESS_CODE_PAGE(932);
    // 한 is outside code page 932: the file is named and left as it was.
    const std::string korean = "[Section]\r\nDateFormat=yy\r\n[Other]\r\nname=한국어\r\n";
    WriteBytes(ini, korean);
    try {
        WriteSettings(real.system);
        FAIL() << "no refusal";
    } catch (const SettingsFileRefused& e) {
        EXPECT_EQ(Utf8ToWide(e.Message()), PathMessageW(kUnheldSettingsSentence, ini));
    }
    EXPECT_EQ(ReadBytes(ini), korean);
    // A replacement that cannot be made: the write error, and the file too.
    const std::string japanese = "\xEF\xBB\xBF[Section]\r\nDateFormat=yy年\r\n";
    WriteBytes(ini, japanese);
    // A folder that occupies the name of the replacement keeps a file from being created there.
    ASSERT_TRUE(CreateDirectoryW((ini + L".new").c_str(), nullptr));
    try {
        WriteSettings(real.system);
        FAIL() << "no exception";
    } catch (const SettingsFileRefused&) {
        // Caught ahead of the general Exception so that a refusal cannot pass for the write error
        // expected here.
        FAIL() << "refused";
    } catch (const Exception& e) {
        EXPECT_EQ(Utf8ToWide(e.Message()), ini + L" に書き込めません");
    }
    EXPECT_EQ(ReadBytes(ini), japanese);
    RemoveDirectoryW((ini + L".new").c_str());
}

TEST_F(SettingsFile, UnwritableFileRaisesTheMessageWithTheFullPath)
{
    // Root may write anywhere; a folder in the file's place still refuses.
    ASSERT_TRUE(CreateDirectoryW(ini.c_str(), nullptr));
    try {
        WriteSettings(real.system);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(Utf8ToWide(e.Message()), ini + L" に書き込めません");
    }
    // The failed write must not have removed or replaced what stood in its way.
    EXPECT_TRUE(IsFolder(ini));
}

} // namespace
