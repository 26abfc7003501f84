// Where each kind of item's copy goes, in each mode and place: the one plan
// that the copy, the meetings and the wildcards all ask.
#include <gtest/gtest.h>

#include "CopyPlan.h"
#include "Fakes.h"
#include "Messages.h"
#include "Settings.h"

namespace {

// One row of the table. A copy that may be tried has a destination and no refusal; a refused one
// has a refusal and leaves both destination and folder empty.
struct PlanCase {
    const char* label;
    const char* item;
    bool isFolder;
    bool dateFolder;
    DatePlace place;
    const char* pattern;
    const char* destination;   // empty where refused
    const char* folder;        // the date folder, with a date folder
    // Separate from refusal: with dated names today's copy is refused for its unchanged name,
    // while today's date folder still gets a destination, inside itself.
    bool isTodaysCopy;
    std::string refusal;       // empty where the copy may be tried
};

TEST(CopyPlan, EachKindOfItemInEachModeAndPlace)
{
    const auto S = DatePlace::Start;
    const auto E = DatePlace::End;
    // The refused rows each have their own reason. A root has no name to date. Windows drops a
    // closing dot or blank from a name, so the copy could not keep it. NUL stays a device name
    // even with an extension, so NUL.profile cannot be a file. An empty date text leaves
    // report.doc as it was, which counts as the same name and as today's copy although no date is
    // in it.
    const PlanCase cases[] = {
        {"file, folder mode", "C:\\Docs\\report.doc", false, true, S, "yyyy-mm-dd",
         "C:\\Docs\\2004-02-14\\report.doc", "C:\\Docs\\2004-02-14", false, ""},
        {"folder, folder mode", "C:\\Docs\\proj", true, true, E, "yyyy-mm-dd", "C:\\Docs\\2004-02-14\\proj",
         "C:\\Docs\\2004-02-14", false, ""},
        {"file at the start", "C:\\Docs\\report.doc", false, false, S, "yyyy-mm-dd", "C:\\Docs\\2004-02-14report.doc",
         "", false, ""},
        {"file at the end", "C:\\Docs\\report.doc", false, false, E, "yyyy-mm-dd", "C:\\Docs\\report2004-02-14.doc",
         "", false, ""},
        {"folder at the end keeps what follows its dot", "C:\\Docs\\Project.old", true, false, E, "yyyy-mm-dd",
         "C:\\Docs\\Project2004-02-14.old", "", false, ""},
        {"an older date replaced", "C:\\Docs\\2004-02-13report.doc", false, false, S, "yyyy-mm-dd",
         "C:\\Docs\\2004-02-14report.doc", "", false, ""},
        {"a dated name that is a folder", "C:\\Docs\\proj2004-01-01", true, false, E, "yyyy-mm-dd",
         "C:\\Docs\\proj2004-02-14", "", false, ""},
        {"today's date folder", "C:\\Docs\\2004-02-14", true, true, S, "yyyy-mm-dd",
         "C:\\Docs\\2004-02-14\\2004-02-14", "C:\\Docs\\2004-02-14", true, ""},
        {"a file named as today's date folder", "C:\\Docs\\2004-02-14", false, true, S, "yyyy-mm-dd",
         "C:\\Docs\\2004-02-14\\2004-02-14", "C:\\Docs\\2004-02-14", false, ""},
        {"today's dated copy", "C:\\Docs\\2004-02-14report.doc", false, false, S, "yyyy-mm-dd", "", "", true,
         SameNameMessage("2004-02-14report.doc")},
        {"a root", "C:\\", true, true, S, "yyyy-mm-dd", "", "", false, PathMessage(kRootSentence, "C:\\")},
        {"a share's root, dated names", "\\\\server\\share", true, false, S, "yyyy-mm-dd", "", "", false,
         PathMessage(kRootSentence, "\\\\server\\share")},
        {"a closing dot", "C:\\Docs\\trail.", false, false, E, "yyyy-mm-dd", "", "", false,
         PathMessage(kTrailingDotSentence, "C:\\Docs\\trail.")},
        {"a closing blank, folder mode", "C:\\Docs\\trail ", false, true, S, "yyyy-mm-dd", "", "", false,
         PathMessage(kTrailingDotSentence, "C:\\Docs\\trail ")},
        {"a format that makes no name", "C:\\Docs\\.profile", false, false, S, "'NUL'", "", "", false,
         PathMessage(kUnusableNameSentence, "NUL.profile")},
        {"an empty date text", "C:\\Docs\\report.doc", false, false, E, "''", "", "", true,
         SameNameMessage("report.doc")},
    };
    // Nothing is put on the fake disk. Whether an item is a folder comes from the row and goes to
    // IsTodaysCopy alone; PlanCopy works without knowing it.
    FakeSystem fake;
    for (const PlanCase& c : cases) {
        const DatingRule rule{c.dateFolder, c.place, c.pattern};
        const CopyPlan plan = PlanCopy(c.item, rule, fake.system);
        EXPECT_EQ(plan.destination, c.destination) << c.label;
        EXPECT_EQ(plan.dateFolder, c.folder) << c.label;
        EXPECT_EQ(IsTodaysCopy(c.item, c.isFolder, rule, fake.system), c.isTodaysCopy) << c.label;
        EXPECT_EQ(plan.refusal, c.refusal) << c.label;
        // Refused() has to agree with the text: true exactly when there is a sentence to show.
        EXPECT_EQ(plan.Refused(), !c.refusal.empty()) << c.label;
    }
    // Worked out from the path alone: the disk is never asked.
    EXPECT_TRUE(fake.files.queried.empty());
    EXPECT_TRUE(fake.files.listed.empty());
}

TEST(CopyPlan, TodaysCopiesAreKnownInEachMode)
{
    FakeSystem fake;
    DatingRule rule = StartingDatingRule();
    struct Case { bool folderMode; int position; const char* path; bool isFolder; bool today; };
    // A path is today's copy when dating it again would change nothing. With the date at the end,
    // report2004-02-14.doc gives itself, but 2004-02-14report.doc would become
    // 2004-02-14report2004-02-14.doc, so it is still an item to copy. In folder mode the date
    // folder itself is what counts, and a folder with yesterday's date does not.
    const Case cases[] = {
        {true, 0, "C:\\Docs\\2004-02-14", true, true},
        {true, 0, "C:\\Docs\\2004-02-14", false, false},   // a file of that name is an item
        {true, 0, "C:\\Docs\\2004-02-13", true, false},
        {false, 0, "C:\\Docs\\2004-02-14report.doc", false, true},
        {false, 0, "C:\\Docs\\2004-02-13report.doc", false, false},
        {false, 1, "C:\\Docs\\report2004-02-14.doc", false, true},
        {false, 1, "C:\\Docs\\2004-02-14report.doc", false, false},
        {false, 1, "C:\\Docs\\Tree2004-02-14", true, true},
    };
    for (const Case& c : cases) {
        // The rule is shared by all rows, so mode and place are both set anew each round and
        // nothing carries over from the row before.
        rule.dateFolder = c.folderMode;
        rule.place = DatePlaceOf(c.position);
        EXPECT_EQ(IsTodaysCopy(c.path, c.isFolder, WithPattern(rule, "yyyy-mm-dd"), fake.system), c.today) << c.path;
    }
}

} // namespace
