/*
 * Follows the settings from a line of text to the program's variables. EntryOfLine splits one
 * line, ProfileSection collects the pairs and answers lookups, and TIniSection turns the answers
 * into strings, numbers and flags just as TIniFile does for single keys. ReadSettings then fills
 * global settings from one read of the section, so the tests that call it must reset those globals
 * before and after.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "IniFile.h"
#include "ProfileSection.h"
#include "uGlobal.h"

namespace {

// Blanks and tabs around the key and the value go first, then one matching pair of quotes. Blanks
// inside the quotes therefore survive: "\" yy \"" gives " yy ".
TEST(ProfileSectionLines, EachLineGivesTheKeyAndTheValueAsAReadOfThatKeyWould)
{
    // key and value are compared only if isKey is true.
    struct Case {
        const char* line;
        bool isKey;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"DateFormat=yyyy-mm-dd", true, "DateFormat", "yyyy-mm-dd"},
        {"  DateFormat \t=  yy mm  \t", true, "DateFormat", "yy mm"},
        {"DateFormat=\"yy\"", true, "DateFormat", "yy"},
        {"DateFormat='yy'", true, "DateFormat", "yy"},
        {"DateFormat=\" yy \"", true, "DateFormat", " yy "},
        {"DateFormat=\"\"yy\"\"", true, "DateFormat", "\"yy\""},   // one pair only
        {"DateFormat=\"yy'", true, "DateFormat", "\"yy'"},         // not a pair
        {"DateFormat=\"", true, "DateFormat", "\""},               // one quote is no pair
        {"DateFormat=a=b", true, "DateFormat", "a=b"},             // the first "=" ends the key
        {"DateFormat=", true, "DateFormat", ""},
        {";DateFormat=yy", false, "", ""},                         // a comment
        {"  ;DateFormat=yy", false, "", ""},
        {"DateFormat", false, "", ""},                             // no "=": no key
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto entry = EntryOfLine(c.line);
        ASSERT_EQ(entry.has_value(), c.isKey);
        if (entry) {
            EXPECT_EQ(entry->first, c.key);
            EXPECT_EQ(entry->second, c.value);
        }
    }
}

TEST(ProfileSectionKeys, TheFirstLineOfAKeyCountsInAnyCaseOfItsLetters)
{
    ProfileSection section;
    section.Add("historytype", "0");
    section.Add("HistoryType", "1");
    section.Add("DateFormat", "yy");
    // It guards the dereference below, since Find answers nullptr for a key that is not there.
    ASSERT_NE(section.Find("HISTORYTYPE"), nullptr);
    EXPECT_EQ(*section.Find("HISTORYTYPE"), "0");
    EXPECT_EQ(*section.Find("dateformat"), "yy");
    EXPECT_EQ(section.Find("StayOnTop"), nullptr);
    // A key must match in full; the beginning of a stored one is not enough.
    EXPECT_EQ(section.Find("HistoryTyp"), nullptr);
}

// The answers of key-by-key reads are the yardstick, so both ways must agree on defaults as well:
// for the missing key and for text such as "one" that is no number.
TEST(ProfileSectionKeys, ASectionTypesItsValuesAsTheFileDoesKeyByKey)
{
    FakeProfileService profiles;
    auto& lines = profiles.files["a.ini"]["Section"];
    lines = {{"Number", " 0x1F "}, {"Flag", "0"}, {"Text", "'quoted'"}, {"Bad", "one"}};
    const TIniFile file("a.ini", profiles);
    // The name differs in case from the stored "Section" on purpose.
    const TIniSection section = file.ReadSection("section");
    for (const char* key : {"Number", "Flag", "Text", "Bad", "Missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(section.ReadString(key, "def"), file.ReadString("Section", key, "def"));
        EXPECT_EQ(section.ReadInteger(key, 7), file.ReadInteger("Section", key, 7));
        EXPECT_EQ(section.ReadBool(key, true), file.ReadBool("Section", key, true));
    }
    // A fixed value, in case both ways were wrong alike: 0x1F is 16 + 15 = 31, with the blanks
    // around it ignored.
    EXPECT_EQ(section.ReadInteger("Number", 0), 31);
}

// The settings are globals that outlive a test, hence the reset on both sides.
class SettingsReadTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
    FakeSystem fake;
};

TEST_F(SettingsReadTest, TheSettingsAreReadWithOneRequest)
{
    fake.profiles.files["C:\\Program Files\\Tomelo\\tomelo.ini"]["Section"] = {{"HistoryType", "0"},
                                                                               {"DateFormat", "yy"}};
    ReadSettings(fake.system);
    // The fake records section reads and key reads separately, so the two checks together prove
    // one request and no read of a single key.
    EXPECT_EQ(fake.profiles.readSections, std::vector<std::string>{"Section"});
    EXPECT_TRUE(fake.profiles.readKeys.empty());
    EXPECT_FALSE(HistoryType);
    EXPECT_EQ(DateFormat, "yy");
}

} // namespace
