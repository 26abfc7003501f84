// Names that Windows' ordinary paths read as something else, and what the
// copy engine does with a format or an item that would make one.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "FormatVerdicts.h"
#include "Messages.h"
#include "NameRules.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

// The device rule looks at the text before the first dot, in either case of its letters:
// "aux.tar.gz" is refused for its "aux". The match is on the whole of that text, so "CONSOLE" and
// "nul_" pass, "COM10" passes because a port takes a single digit, and "LPT" passes because it has
// none. The superscript digits ¹ and ³ count as port digits.
TEST(NameRules, AUsableNameIsOneThatNamesWhatItSays)
{
    const std::pair<const char*, bool> cases[] = {
        {"2004-02-14", true},     {"report.doc", true},     {"報告書", true},
        {".profile", true},       {"a..b", true},           {"CONSOLE", true},
        {"COM10", true},          {"LPT", true},            {"nul_", true},
        {"", false},              {".", false},             {"..", false},
        {"a:b", false},           {"a/b", false},           {"a\\b", false},
        {"a*", false},            {"a?", false},            {"a\"b", false},
        {"a<b", false},           {"a>b", false},           {"a|b", false},
        {"a\tb", false},          {"\x1f", false},          {"trail.", false},
        {"blank ", false},        {" ", false},             {"CON", false},
        {"con", false},           {"Nul.txt", false},       {"aux.tar.gz", false},
        {"PRN", false},           {"COM0", false},          {"com9", false},
        {"LPT5", false},          {"COM\u00B9", false},     {"lpt\u00B3.log", false},
        {"CONIN$", false},        {"conout$", false},
        // Blanks before the extension are dropped before the device is named.
        {"NUL .txt", false},      {"con  .doc", false},     {"prn   .tar.gz", false},
        {"COM1 .log", false},     {"CONIN$ .x", false},     {"nul x.txt", true},
        {"NULL .txt", true},      {"LPT .txt", true},
    };
    // The quotes in the failure text make a trailing blank or an empty name visible.
    for (const auto& [name, usable] : cases)
        EXPECT_EQ(IsUsableName(name), usable) << '"' << name << '"';
}

TEST(OrdinaryForm, IsTakenOnlyWhereItNamesTheSameItem)
{
    // A nullptr marks a path for which no value may come back.
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\?\\C:\\work\\report.doc", "C:\\work\\report.doc"},
        {"\\\\?\\UNC\\server\\share\\a.txt", "\\\\server\\share\\a.txt"},
        {"C:\\work\\report.doc", "C:\\work\\report.doc"},   // already ordinary
        {"\\\\?\\C:\\work\\trail.", nullptr},
        {"\\\\?\\C:\\sp \\a.txt", nullptr},
        {"\\\\?\\C:\\work\\..\\a.txt", nullptr},
        {"\\\\?\\C:\\work\\.\\a.txt", nullptr},
        {"\\\\?\\C:\\work\\NUL.txt", nullptr},
        {"\\\\?\\C:\\work\\a/b", nullptr},
    };
    for (const auto& [path, ordinary] : cases) {
        const auto found = OrdinaryForm(path);
        if (ordinary) {
            // This must be an ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(found.has_value()) << path;
            EXPECT_EQ(*found, ordinary) << path;
        } else {
            EXPECT_FALSE(found.has_value()) << path;
        }
    }
}

// GoogleTest builds a new fixture for each test, so a changed rule or a recorded message does not
// reach the next test. Within one test the fakes keep what they recorded from round to round.
class UnusableNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.files.folders.insert("C:\\Docs");
        fake.files.files.insert("C:\\Docs\\report.doc");
        fake.files.folders.insert("C:\\Docs\\notes");
    }

    // A refusal means one warning and nothing done: no copy asked for, no folder made. The
    // messages are cleared at the end so that a loop can call this again. Copy requests are not
    // cleared, so a caller that has had a copy made must empty them before the next refusal.
    void ExpectRefused(const std::string& text, const std::string& label)
    {
        EXPECT_TRUE(fake.copier.requests.empty()) << label;
        EXPECT_TRUE(fake.files.madeDirectories.empty()) << label;
        // It guards the index 0 below. On failure it returns from this helper only, not from the
        // calling test.
        ASSERT_EQ(fake.reporter.messages.size(), 1u) << label;
        EXPECT_EQ(fake.reporter.messages[0].text, text) << label;
        EXPECT_EQ(fake.reporter.messages[0].caption, "トメロ");
        EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
        fake.reporter.messages.clear();
    }

    FakeSystem fake;
    // The folder mode test uses this rule as it comes; the tests of file name mode set dateFolder
    // to false themselves.
    DatingRule rule = StartingDatingRule();
};

// The date text is the whole folder name here, so it must pass as a name by itself. Quoted parts
// of a pattern are literal: "''" gives an empty name, and "yyyy'.'" gives "2004.", which ends in a
// dot.
TEST_F(UnusableNames, AFormatThatMakesNoFolderNameIsRefusedInFolderMode)
{
    // The test's regional data separate dates by "/" and times by ":".
    for (const char* pattern : {"''", "'.'", "'..'", "' '", "'NUL'", "'con'", "'aux.x'", "yyyy/mm/dd", "hh:mm",
                                "'*'", "'?'", "'|'", "yyyy'.'"}) {
        // No item is passed: the format is refused before any item is looked at. The message shows
        // the pattern as typed, not the text it makes.
        EXPECT_TRUE(RefuseUnusableFormat(WithPattern(rule, pattern), fake.system, fake.reporter));
        ExpectRefused(PathMessage(kUnusableFormatSentence, pattern), pattern);
    }
}

// The date text is only a part of the name here, so just its characters are judged in advance.
// Patterns such as "'NUL'" or "yyyy'.'" are left out of this list because the result depends on
// the item they are joined to, which the next test covers.
TEST_F(UnusableNames, InFileNameModeTheDateTextMustHoldNoForbiddenCharacter)
{
    rule.dateFolder = false;
    // Position 0 puts the date before the name, position 1 between the stem and the extension.
    for (const int position : {0, 1}) {
        rule.place = DatePlaceOf(position);
        for (const char* pattern : {"hh:mm", "yyyy/mm/dd", "'*'", "'?'", "'|'", "'a\tb'"}) {
            EXPECT_TRUE(RefuseUnusableFormat(WithPattern(rule, pattern), fake.system, fake.reporter));
            ExpectRefused(PathMessage(kUnusableFormatSentence, pattern), pattern);
        }
    }
}

// The joined name decides. "'NUL'" before ".profile" makes "NUL.profile", a device with an
// extension, while "'.'" before ".x" makes "..x", which is usable although the date text alone
// would not be.
TEST_F(UnusableNames, InFileNameModeADatedNameThatIsNoNameIsRefusedNamingIt)
{
    rule.dateFolder = false;
    struct Case { const char* item; const char* pattern; int position; const char* name; };
    const Case cases[] = {
        {"C:\\Docs\\notes", "yyyy'.'", 1, "notes2004."},
        {"C:\\Docs\\notes", "yyyy' '", 1, "notes2004 "},
        {"C:\\Docs\\.profile", "'NUL'", 0, "NUL.profile"},
        {"C:\\Docs\\.x", "'.'", 0, "..x"},   // usable: two dots then x
    };
    for (const Case& c : cases) {
        rule.place = DatePlaceOf(c.position);
        // ExpectRefused wants no requests at all, so those of an earlier usable case must not be
        // left over.
        fake.copier.requests.clear();
        ProcessItem(c.item, WithPattern(rule, c.pattern), fake.system);
        // The expected outcome is taken from IsUsableName, which ties ProcessItem to the same rule
        // as the table at the top.
        if (IsUsableName(c.name)) {
            EXPECT_TRUE(fake.reporter.messages.empty()) << c.name;
            EXPECT_EQ(fake.copier.requests.size(), 1u) << c.name;
        } else {
            ExpectRefused(PathMessage(kUnusableNameSentence, c.name), c.name);
        }
    }
}

// With no date text the copy would be called "report.doc" like its source. That has a message of
// its own, which must come rather than the one for unusable names.
TEST_F(UnusableNames, AnEmptyDateTextInFileNameModeKeepsTheSameNameMessage)
{
    rule.dateFolder = false;
    ProcessItem("C:\\Docs\\report.doc", WithPattern(rule, "''"), fake.system);
    ExpectRefused(SameNameMessage("report.doc"), "''");
}

TEST_F(UnusableNames, AnItemWhoseNameEndsInADotOrABlankIsRefusedInEitherMode)
{
    for (const bool folderMode : {true, false}) {
        rule.dateFolder = folderMode;
        for (const char* item : {"C:\\Docs\\trail.", "C:\\Docs\\sp ", "C:\\Docs\\ "}) {
            ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
            ExpectRefused(PathMessage(kTrailingDotSentence, item), item);
            // The refusal rests on the text of the path alone, before the file system is asked.
            // The list is not cleared between rounds, so it must stay empty through all six.
            EXPECT_TRUE(fake.files.queried.empty()) << item;
        }
    }
}

TEST_F(UnusableNames, ADatedNameLongerThanOneNameMayBeIsTooLong)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    // 246 units in a drive's root: the dated name is 256, its path 259.
    const std::string stem(242, 'x');
    // The path of 259 units still fits the classic limit of 260 with its terminator, so only the
    // limit of 255 on a single name can cause this refusal.
    const std::string item = "C:\\" + stem + ".txt";
    ProcessItem(item, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    ExpectRefused(PathMessage(kTooLongSentence, "C:\\" + stem + "2004-02-14.txt"), "256");

    // One unit less is a name of 255, which is copied.
    const std::string fits = "C:\\" + stem.substr(1) + ".txt";
    // The stem is now 241 units, and 241 + 10 + 4 = 255. The refused item left no request behind,
    // so the single one counted below belongs to this item.
    ProcessItem(fits, WithPattern(rule, "yyyy-mm-dd"), fake.system);
    EXPECT_TRUE(fake.reporter.messages.empty());
    EXPECT_EQ(fake.copier.requests.size(), 1u);
}

} // namespace
