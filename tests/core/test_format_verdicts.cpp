#include <gtest/gtest.h>

#include "Fakes.h"
#include "FormatVerdicts.h"
#include "Messages.h"
#include "Settings.h"

namespace {

// The three verdicts on one format side by side: the window refuses a
// format for any use; a batch judges it for its own mode, so that a file
// written by hand still dates what it can. The test's regional data
// separate dates by "/".
TEST(FormatVerdicts, TheWindowAndBothBatchesJudgeEachFormat)
{
    struct Case {
        const char* pattern;
        bool window;       // the window accepts it
        bool dateFolder;   // a batch with a date folder can use it
        bool datedName;    // a batch with dated names can use it
    };
    const Case cases[] = {
        {"'NUL'", false, false, true},        // a device as a folder; "NULreport.doc" is a name
        {"yyyy'/'mm", false, false, false},   // a separator in the name
        {"''", false, false, true},           // no folder name; the dated name is the item's own
        {"'.'", false, false, true},          // the folder itself; a dot inside a name
        {"'copy'", true, true, true},         // only literal text: one name every day
        {"yyyy-mm-dd", true, true, true},
    };
    FakeSystem fake;
    for (const Case& c : cases) {
        EXPECT_EQ(WindowFormatRefusal(c.pattern, fake.system).empty(), c.window) << c.pattern;
        DatingRule rule = WithPattern(StartingDatingRule(), c.pattern);
        rule.dateFolder = true;
        EXPECT_EQ(BatchCanUse(rule, fake.system), c.dateFolder) << c.pattern;
        rule.dateFolder = false;
        EXPECT_EQ(BatchCanUse(rule, fake.system), c.datedName) << c.pattern;
    }
}

TEST(FormatVerdicts, ABatchsRefusalNamesTheFormatOnce)
{
    FakeSystem fake;
    const DatingRule rule = WithPattern(StartingDatingRule(), "'NUL'");
    EXPECT_TRUE(RefuseUnusableFormat(rule, fake.system, fake.reporter));
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kUnusableFormatSentence, "'NUL'"));
    EXPECT_FALSE(RefuseUnusableFormat(WithPattern(rule, "yyyy"), fake.system, fake.reporter));
    EXPECT_EQ(fake.reporter.messages.size(), 1u);
}

TEST(FormatVerdicts, TheWindowSaysWhatTheFormatMakes)
{
    FakeSystem fake;
    EXPECT_EQ(WindowFormatRefusal("'NUL'", fake.system), UnusableDateTextMessage("NUL"));
    EXPECT_EQ(WindowFormatRefusal("'" + std::string(256, 'x') + "'", fake.system), DateTextTooLongMessage());
}

} // namespace
