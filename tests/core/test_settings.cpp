/*
 * Checks how the global settings are read from and written to an ini file, using a fake system
 * that holds the files in memory. A test seeds key lists (files) or raw bytes (disk), runs
 * ReadSettings or WriteSettings, then compares the globals, the stored values and the fake's logs
 * of keys and replaced files. The fake is new for each test but the settings are globals, so the
 * fixture resets them before and after. Tests that go through several cases clear or overwrite the
 * fake's file in between.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "Fakes.h"
#include "Messages.h"
#include "uGlobal.h"

namespace {

// The ini path that the fake's initial exeName leads to. Seeds are stored under this exact text,
// so it must follow any change of that name.
const std::string kIni = "C:\\Program Files\\Tomelo\\tomelo.ini";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    // Appends without replacing: a second value for the same key would stand beside the first, so
    // loops clear the files before each call.
    void Store(const std::string& key, const std::string& value)
    {
        fake.profiles.files[kIni]["Section"].emplace_back(key, value);
    }

    FakeSystem fake;
};

TEST_F(SettingsTest, FileLiesBesideTheExecutable)
{
    EXPECT_EQ(SettingsFilePath(fake.system), kIni);
    // 95 5C is one Shift-JIS character whose second byte equals a backslash. It must come through
    // whole, with the extension changed after the real separator.
    fake.system.exeName = "D:\\\x95\x5c\\tomelo.exe";
    EXPECT_EQ(SettingsFilePath(fake.system), "D:\\\x95\x5c\\tomelo.ini");
}

TEST_F(SettingsTest, NoFileGivesTheStartValues)
{
    // Moved off the start values, so the checks below prove that ReadSettings assigns them and
    // does not merely leave what SetUp set.
    HistoryType = false;
    DateFormat = std::string(3, 'x');
    StayOnTop = false;
    ReadSettings(fake.system);
    EXPECT_TRUE(HistoryType);
    EXPECT_EQ(DateAddPosition, 0);
    EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    EXPECT_TRUE(AskOverWrite);
    EXPECT_EQ(NormalPosTop, 0);
    EXPECT_EQ(NormalPosLeft, 0);
    EXPECT_TRUE(StayOnTop);
    EXPECT_EQ(DateSource, 0);
    EXPECT_TRUE(fake.profiles.writtenKeys.empty());
}

// The executable has no exact name (System's exeName is empty): no settings
// file can be named, and a name relative to the current folder would be
// another file.
TEST_F(SettingsTest, WithoutTheExecutablesNameNothingIsRead)
{
    // Bait: a reader that fell back to the bare file name would turn HistoryType off and take
    // "yy".
    fake.profiles.files["tomelo.ini"]["Section"].emplace_back("HistoryType", "0");
    fake.profiles.files["tomelo.ini"]["Section"].emplace_back("DateFormat", "yy");
    fake.system.exeName = "";
    ReadSettings(fake.system);
    EXPECT_TRUE(fake.profiles.readKeys.empty());
    EXPECT_TRUE(fake.profiles.readSections.empty());
    EXPECT_TRUE(HistoryType);
    EXPECT_EQ(DateFormat, "yyyy-mm-dd");
}

TEST_F(SettingsTest, WithoutTheExecutablesNameWritingFailsAtOnce)
{
    fake.system.exeName = "";
    try {
        WriteSettings(fake.system);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // Without a folder the message can show only the bare file name; a failure at a known path
        // shows the whole path.
        EXPECT_EQ(e.Message(), "tomelo.ini に書き込めません");
    }
    EXPECT_TRUE(fake.profiles.writtenKeys.empty());
    EXPECT_TRUE(fake.profiles.files.empty());
}

TEST_F(SettingsTest, BooleansReadAsNumbers)
{
    // Only text that reads as zero gives false. Text that is no number, even "false" or nothing,
    // gives true, which is also HistoryType's start value.
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"false", true}, {"true", true},
        {"", true}, {"0x0", false}, {"$0", false}, {" 0", false},
    };
    // The globals are not reset between cases, so each read must assign anew: "0" leaves false
    // behind, and "1" must bring back true.
    for (const auto& [value, expected] : cases) {
        fake.profiles.files.clear();
        Store("HistoryType", value);
        ReadSettings(fake.system);
        EXPECT_EQ(HistoryType, expected) << '"' << value << '"';
    }
}

TEST_F(SettingsTest, IntegersFollowTheIntegerRule)
{
    // Unreadable text gives 0. StrToIntDef by itself turns "0x1" down, so this key needs more than
    // that function.
    const std::pair<const char*, int> cases[] = {
        {"0x1", 1}, {"0X1f", 31}, {"$1", 1}, {"1", 1}, {"one", 0}, {"1st", 0}, {"", 0}, {"0x", 0}, {"-20", -20},
    };
    for (const auto& [value, expected] : cases) {
        fake.profiles.files.clear();
        Store("DateAddPosition", value);
        ReadSettings(fake.system);
        EXPECT_EQ(DateAddPosition, expected) << '"' << value << '"';
    }
}

TEST_F(SettingsTest, EmptyPatternStaysEmptyAndLongOnesAreCut)
{
    // An empty value differs from a missing key, which would give yyyy-mm-dd.
    Store("DateFormat", "");
    ReadSettings(fake.system);
    EXPECT_EQ(DateFormat, "");

    fake.profiles.files.clear();
    // Two rules at once: the lower-case key must still be found, and of 3000 characters the first
    // 2047 are kept.
    Store("dateformat", std::string(3000, 'y'));
    ReadSettings(fake.system);
    EXPECT_EQ(DateFormat, std::string(2047, 'y'));
}

TEST_F(SettingsTest, WritesAllEightKeysInOrder)
{
    // Any non-zero number reads as true and is written back as "1", so the 7 does not survive.
    Store("AskOverWrite", "7");
    ReadSettings(fake.system);
    NormalPosTop = 120;
    NormalPosLeft = 300;
    DateAddPosition = -3;
    WriteSettings(fake.system);
    const std::vector<std::string> order = {"HistoryType",  "DateAddPosition", "DateFormat", "AskOverWrite",
                                            "NormalPosTop", "NormalPosLeft",   "StayOnTop",  "DateSource"};
    EXPECT_EQ(fake.profiles.writtenKeys, order);
    // Find returns null for a missing key, so use this only for keys that were written.
    const auto value = [&](const char* key) { return *fake.profiles.Find(kIni, "Section", key); };
    EXPECT_EQ(value("HistoryType"), "1");
    EXPECT_EQ(value("DateAddPosition"), "-3");
    EXPECT_EQ(value("DateFormat"), "yyyy-mm-dd");
    EXPECT_EQ(value("AskOverWrite"), "1");
    EXPECT_EQ(value("NormalPosTop"), "120");
    EXPECT_EQ(value("NormalPosLeft"), "300");
    EXPECT_EQ(value("StayOnTop"), "1");
    EXPECT_EQ(value("DateSource"), "0");
}

TEST_F(SettingsTest, TheDateSourceIsTheItemsTimeOnlyForOne)
{
    // Unlike the booleans, 2 and -1 do not count as set here: everything but 1 becomes 0, and so
    // Today in the dating rule.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0", 0}, {"2", 0}, {"-1", 0}, {"x", 0}, {"0x1", 1}};
    for (const auto& [value, expected] : cases) {
        fake.profiles.files.clear();
        Store("DateSource", value);
        ReadSettings(fake.system);
        EXPECT_EQ(DateSource, expected) << '"' << value << '"';
        EXPECT_EQ(DatingRuleFromSettings().source, expected == 1 ? DateBasis::Modified : DateBasis::Today) << value;
    }
}

TEST_F(SettingsTest, WriteThatFailsAtALaterKeyKeepsTheKeysBeforeIt)
{
    // The fourth key in writing order, so exactly three are stored before the failure.
    fake.profiles.failAtKey = "AskOverWrite";
    try {
        WriteSettings(fake.system);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), kIni + " に書き込めません");
    }
    const std::vector<std::string> written = {"HistoryType", "DateAddPosition", "DateFormat"};
    EXPECT_EQ(fake.profiles.writtenKeys, written);
    // NormalPosTop comes after the failing key: its absence shows that writing stops there and
    // does not skip ahead.
    EXPECT_EQ(fake.profiles.Find(kIni, "Section", "NormalPosTop"), nullptr);
}

TEST_F(SettingsTest, PatternsThatTheServiceWouldTrimReadBackUnchanged)
{
    // Profile reads strip one pair of matching outer quotes and outer blanks, so 'v'yyyy'x' would
    // come back as v'yyyy'x. Such patterns get an extra pair of double quotes to lose. A quote at
    // one end only, or a lone one, is no pair and is stored as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"'v'yyyy'x'", "\"'v'yyyy'x'\""},
        {"\"dated\"", "\"\"dated\"\""},
        {" yyyy", "\" yyyy\""},
        {"yyyy ", "\"yyyy \""},
        {"''", "\"''\""},
        {"'yyyy", "'yyyy"},
        {"yyyy-mm-dd", "yyyy-mm-dd"},
        {"'", "'"},
    };
    for (const auto& [pattern, stored] : cases) {
        fake.profiles.files.clear();
        DateFormat = pattern;
        WriteSettings(fake.system);
        EXPECT_EQ(*fake.profiles.Find(kIni, "Section", "DateFormat"), stored) << pattern;
        // Without this reset the pattern assigned above would pass the check even if nothing were
        // read.
        ResetSettings();
        ReadSettings(fake.system);
        EXPECT_EQ(DateFormat, pattern);
    }
}

// The fake profile service reads a file of bytes as Windows does: through
// the code page, the UTF-8 mark as part of the first line, whose section it
// then does not find.
TEST_F(SettingsTest, AFileSavedAsUtf8IsReadAsUtf8AndAnyOtherInTheCodePage)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* pattern;
    };
    // HistoryType=0 is in every case because its start value is true: false proves the section was
    // found, even behind the mark. Bytes that are not valid UTF-8 fall to the code page, where 94
    // 4E is 年. The mark settles the matter first, though: after it, 94 becomes the replacement
    // character EF BF BD and 4E stays N. One literal is split before "dd" because a hex escape
    // would swallow those letters.
    const Case cases[] = {
        {"UTF-8 with the mark", "\xEF\xBB\xBF[Section]\r\nHistoryType=0\r\nDateFormat=yyyy年mm月dd日_\r\n", "yyyy年mm月dd日_"},
        {"UTF-8 without the mark", "[Section]\r\nHistoryType=0\r\nDateFormat=yyyy年mm月dd日_\r\n", "yyyy年mm月dd日_"},
        {"the mark and ASCII only", "\xEF\xBB\xBF[Section]\r\nHistoryType=0\r\nDateFormat=yy\r\n", "yy"},
        {"UTF-8, the section after another", "[他]\r\nDateFormat=x\r\n[Section]\r\nHistoryType=0\r\nDateFormat=日\r\n", "日"},
        {"the code page", "[Section]\r\nHistoryType=0\r\nDateFormat=yyyy\x94\x4Emm\x8C\x8E" "dd\x93\xFA_\r\n",
         "yyyy年mm月dd日_"},
        {"ASCII only", "[Section]\r\nHistoryType=0\r\nDateFormat=yy-mm\r\n", "yy-mm"},
        // The verdict on a code-page file whose bytes are also UTF-8: the
        // half-width ﾃｽ are read as ý.
        {"the code page's ﾃｽ, also UTF-8", "[Section]\r\nHistoryType=0\r\nDateFormat=yyyy\xC3\xBD\r\n", "yyyy\xC3\xBD"},
        {"the mark, then bytes that are no UTF-8", "\xEF\xBB\xBF[Section]\r\nHistoryType=0\r\nDateFormat=yy\x94\x4E\r\n",
         "yy\xEF\xBF\xBDN"},
    };
    for (const Case& c : cases) {
        ResetSettings();
        fake.profiles.disk[kIni] = c.bytes;
        ReadSettings(fake.system);
        EXPECT_EQ(DateFormat, c.pattern) << c.what;
        EXPECT_FALSE(HistoryType) << c.what;
        EXPECT_EQ(fake.profiles.disk[kIni], c.bytes) << c.what << ": reading changed the file";
    }
}

TEST_F(SettingsTest, OkOnAFileSavedAsUtf8WritesItWholeInTheCodePage)
{
    // The comment, the unknown key Extra and the section Other are there to show that a rewrite
    // carries over what the program does not own.
    fake.profiles.disk[kIni] = "\xEF\xBB\xBF; 年月日\r\n[Section]\r\nDateFormat=yyyy年\r\nExtra=日\r\n\r\n[Other]\r\na=月\r\n";
    ReadSettings(fake.system);
    ASSERT_EQ(DateFormat, "yyyy年");
    DateFormat = " yy年";
    NormalPosTop = 5;
    WriteSettings(fake.system);
    // Single keys would go in as code-page bytes amid UTF-8 text, so the file must be replaced in
    // one piece.
    EXPECT_TRUE(fake.profiles.writtenKeys.empty()) << "written a key at a time";
    EXPECT_EQ(fake.profiles.replaced, std::vector<std::string>{kIni});
    // DateFormat changes in place, quoted for its leading blank. The seven missing keys follow in
    // writing order at the section's end, before the empty line, and the mark is gone.
    EXPECT_EQ(fake.profiles.disk[kIni], InFakeCodePage("; 年月日\r\n[Section]\r\nDateFormat=\" yy年\"\r\nExtra=日\r\n"
                                                       "HistoryType=1\r\nDateAddPosition=0\r\nAskOverWrite=1\r\n"
                                                       "NormalPosTop=5\r\nNormalPosLeft=0\r\nStayOnTop=1\r\nDateSource=0\r\n\r\n"
                                                       "[Other]\r\na=月\r\n"));
    // In the code page from now on, and read as it was meant.
    ResetSettings();
    ReadSettings(fake.system);
    EXPECT_EQ(DateFormat, " yy年");
    EXPECT_EQ(NormalPosTop, 5);
}

TEST_F(SettingsTest, OkOnAFileSavedAsUtf8ThatTheCodePageCannotHoldLeavesItAsItWas)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* pattern;
        bool replaceFails;
        std::string message;
    };
    const std::string refused = PathMessage(kUnheldSettingsSentence, kIni);
    const std::string unwritable = kIni + " に書き込めません";
    // Code page 932 has no Hangul, so one such character anywhere, in the file or in the new
    // pattern, refuses the whole write. The last case converts well and fails only at the
    // replacement, which gives the other message.
    const Case cases[] = {
        {"a comment", "; 한국어\r\n[Section]\r\nDateFormat=yy\r\n", "yy", false, refused},
        {"another section's value", "[Section]\r\nDateFormat=yy\r\n[Other]\r\nname=한\r\n", "yy", false, refused},
        {"the pattern itself", "\xEF\xBB\xBF[Section]\r\nDateFormat=yy\r\n", "yy'한'", false, refused},
        {"the replacement fails", "\xEF\xBB\xBF[Section]\r\nDateFormat=yy年\r\n", "yy", true, unwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No ReadSettings comes first, so WriteSettings has to recognise the file's encoding by
        // itself.
        fake.profiles.disk[kIni] = c.bytes;
        fake.profiles.replaceFails = c.replaceFails;
        DateFormat = c.pattern;
        try {
            WriteSettings(fake.system);
            ADD_FAILURE() << "no exception";
        } catch (const SettingsFileRefused& e) {
            EXPECT_EQ(e.Message(), c.message);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
            // A refusal must arrive as SettingsFileRefused; the same text in a plain Exception
            // fails here.
            EXPECT_NE(e.Message(), refused);
        }
        EXPECT_EQ(fake.profiles.disk[kIni], c.bytes);
        EXPECT_TRUE(fake.profiles.replaced.empty());
        EXPECT_TRUE(fake.profiles.writtenKeys.empty());
    }
}

TEST_F(SettingsTest, ReadAfterWriteGivesTheSameSettings)
{
    // All eight values differ from their start values, so a key lost in writing or reading shows
    // up after the reset.
    HistoryType = false;
    DateAddPosition = 1;
    DateFormat = "yy-mm-dd-";
    AskOverWrite = false;
    NormalPosTop = -20;
    NormalPosLeft = 4000;
    StayOnTop = false;
    DateSource = 1;
    WriteSettings(fake.system);
    ResetSettings();
    ReadSettings(fake.system);
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(DateAddPosition, 1);
    EXPECT_EQ(DateFormat, "yy-mm-dd-");
    EXPECT_FALSE(AskOverWrite);
    EXPECT_EQ(NormalPosTop, -20);
    EXPECT_EQ(NormalPosLeft, 4000);
    EXPECT_FALSE(StayOnTop);
    EXPECT_EQ(DateSource, 1);
}

} // namespace
