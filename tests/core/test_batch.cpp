// A batch: what its arguments stand for, one moment for all its items, each
// copy made once, one word for a refused format, and a cancel that ends it.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "Arguments.h"
#include "Batch.h"
#include "Fakes.h"
#include "Messages.h"
#include "uGlobal.h"

namespace {

// A search that finds nothing: every path stays as it was given.
class LongNameFinderStub final : public LongNameFinder {
public:
    LongName Find(const std::string&) override { return {}; }
};

// GoogleTest builds the fixture anew for each test, so nothing passes between tests. Within one
// test the fakes keep collecting and the rule keeps its last setting, which is why the table loops
// clear what they are about to check.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected names hold this day, as 2026-12-17 or 20261217 depending on the pattern.
        fake.clock.now = DateTime{2026, 12, 17, 10, 0, 0, 0};
    }

    // Replaces whatever the folder held, so a table row starts from its own entries alone. The key
    // ends in a backslash, as the folder part of an argument does.
    void Lay(const std::string& folder, std::vector<MatchedEntry> entries)
    {
        names.folders[folder] = std::move(entries);
    }
    // Runs the expansion alone, with no copy made. The pattern takes part because an entry is
    // known as an earlier copy by the date in its name; what has to be said about entries left out
    // goes to fake.reporter.
    std::vector<std::string> Expand(const std::string& argument, const std::string& pattern)
    {
        return ExpandArgument(argument, WithPattern(rule, pattern), names, fake.system);
    }
    // The flag is set before the batch starts and not during an item. DateItems still copies the
    // first item and acts on the flag after it.
    void Date(const std::vector<std::string>& items, const std::string& pattern, bool stop = false)
    {
        stop_ = stop;
        DateItems(items, WithPattern(rule, pattern), fake.system, names, stop_);
    }
    // The to of a request is a list whose entries end in a NUL, so the text up to the first NUL is
    // the destination. With a date folder that is the folder itself, and several items then give
    // the same string several times.
    std::vector<std::string> Destinations() const
    {
        std::vector<std::string> to;
        for (const ShellRequest& r : fake.copier.requests)
            to.push_back(r.to.substr(0, r.to.find('\0')));
        return to;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : fake.reporter.messages)
            texts.push_back(m.text);
        return texts;
    }

    FakeSystem fake;
    // What a wildcard finds, kept apart from the disk in fake.files unless names.disk joins the
    // two.
    FakeFileNames names;
    bool stop_ = false;
    DatingRule rule = StartingDatingRule();
};

TEST_F(BatchTest, AWildcardStandsForWhatAUserMeansSortedIgnoringCase)
{
    // The values after a name mark a folder, then a hidden entry. b.txt is laid before A.txt, so
    // the order has to come from the expansion. The hidden file and the name ending in a dot and a
    // space are dropped without a message.
    Lay("C:\\w\\", {{"b.txt"}, {"A.txt"}, {"hidden.txt", false, true}, {"trail. "}, {"c.doc"}, {"sub", true}});
    EXPECT_EQ(Expand("C:\\w\\*.txt", "yyyy-mm-dd"), (std::vector<std::string>{"C:\\w\\A.txt", "C:\\w\\b.txt"}));
    EXPECT_EQ(Expand("C:\\w\\*", "yyyy-mm-dd"),
              (std::vector<std::string>{"C:\\w\\A.txt", "C:\\w\\b.txt", "C:\\w\\c.doc", "C:\\w\\sub"}));
    // Relative to the current folder; a plain argument stands for itself.
    names.currentFolder = "C:\\w\\";
    EXPECT_EQ(Expand("*.doc", "yyyy-mm-dd"), std::vector<std::string>{"C:\\w\\c.doc"});
    // No plain.txt is laid anywhere, and still the argument comes back unchanged, without the
    // current folder in front.
    EXPECT_EQ(Expand("plain.txt", "yyyy-mm-dd"), std::vector<std::string>{"plain.txt"});
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(BatchTest, WhatAWildcardLeavesOutIsSaidNamingTheArgument)
{
    struct Case {
        bool folderMode;
        std::vector<MatchedEntry> entries;
        const char* argument;
        std::vector<std::string> items;
        const char* sentence;   // nothing said when empty
        const char* named = nullptr;   // what the message names, where not the argument
    };
    // In file-name mode today's copy is left out, an older one only beside its original. report2*
    // does not match report.doc, so report2026-12-16.doc stands alone and is taken; *.doc matches
    // both, and the older copy is dropped. Copies left out are mentioned only when no item
    // remains.
    const Case cases[] = {
        {false, {{"a.txt"}}, "C:\\w\\*.none", {}, kNoMatchSentence},
        // Hidden items are not what a user means: as if nothing matched.
        {false, {{"h.txt", false, true}}, "C:\\w\\*.txt", {}, kNoMatchSentence},
        // Every match is an earlier copy or today's: a word of its own.
        {false, {{"report2026-12-17.doc"}}, "C:\\w\\*.doc", {}, kAllEarlierCopiesSentence},
        // Without its original among the matches an earlier copy is an item.
        {false, {{"report.doc"}, {"report2026-12-16.doc"}, {"report2026-12-17.doc"}}, "C:\\w\\report2*",
         {"C:\\w\\report2026-12-16.doc"}, ""},
        {true, {{"2026-12-16", true}, {"2026-12-17", true}}, "C:\\w\\2026*", {}, kAllEarlierCopiesSentence},
        {false, {{"report.doc"}, {"report2026-12-16.doc"}}, "C:\\w\\*.doc", {"C:\\w\\report.doc"}, ""},
        // A name that is not valid UTF-16 is named, and the others go on.
        {false, {{"x\xEF\xBF\xBD.txt", false, false, false}, {"y.txt"}}, "C:\\w\\*.txt", {"C:\\w\\y.txt"},
         kInvalidNameSentence, "C:\\w\\x\xEF\xBF\xBD.txt"},
    };
    for (const Case& c : cases) {
        rule.dateFolder = c.folderMode;
        // Place 1 sets the date behind the name and before the extension, as in
        // report2026-12-17.doc.
        rule.place = DatePlaceOf(1);
        fake.reporter.messages.clear();
        Lay("C:\\w\\", c.entries);
        EXPECT_EQ(Expand(c.argument, "yyyy-mm-dd"), c.items) << c.argument;
        if (*c.sentence == '\0') {
            EXPECT_TRUE(fake.reporter.messages.empty()) << c.argument;
            continue;
        }
        // Stops the test on a wrong count, because the checks below read the first message.
        ASSERT_EQ(fake.reporter.messages.size(), 1u) << c.argument;
        EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(c.sentence, c.named ? c.named : c.argument));
        EXPECT_EQ(fake.reporter.messages[0].caption, kCaption);
    }
}

TEST_F(BatchTest, AWildcardInADrivesOrASharesRootTakesItsFilesAndNoFolder)
{
    struct Case { const char* folder; const char* argument; };
    const Case cases[] = {{"C:\\", "C:\\*"}, {"\\\\server\\share\\", "\\\\server\\share\\*"}};
    for (const Case& c : cases) {
        fake.reporter.messages.clear();
        Lay(c.folder, {{"Program Files", true}, {"Windows", true}, {"notes.txt"}});
        EXPECT_EQ(Expand(c.argument, "yyyy-mm-dd"), std::vector<std::string>{std::string(c.folder) + "notes.txt"});
        EXPECT_EQ(Texts(), std::vector<std::string>{PathMessage(kRootFoldersSentence, c.argument)});
    }
    // Only folders: said once, nothing copied.
    fake.reporter.messages.clear();
    // The folders did match and were then left out, so the message is the one about root folders
    // and not the one for no match.
    Lay("C:\\", {{"Users", true}});
    EXPECT_TRUE(Expand("C:\\U*", "yyyy-mm-dd").empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{PathMessage(kRootFoldersSentence, "C:\\U*")});
    // A folder below the root is the user's to take by a wildcard.
    fake.reporter.messages.clear();
    Lay("C:\\Users\\", {{"me", true}});
    EXPECT_EQ(Expand("C:\\Users\\*", "yyyy-mm-dd"), std::vector<std::string>{"C:\\Users\\me"});
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(BatchTest, ItemsWhoseCopiesMeetAreDatedOnceTheOriginalFirstAndTheOthersNamed)
{
    rule.dateFolder = false;
    // Place 0 sets the date before the name.
    rule.place = DatePlaceOf(0);
    struct Case {
        std::vector<std::string> items;
        std::vector<std::string> copies;
        std::vector<std::string> named;   // the lines after the sentence
    };
    // A leading number gives way to the date, so 01計画.xlsx and 計画.xlsx both come to
    // 20261217計画.xlsx. The item whose name lost nothing is copied, even when it stands second;
    // where both lost digits, the first in the list is. The other is named together with the copy
    // it would have made.
    const Case cases[] = {
        {{"C:\\d\\計画.xlsx", "C:\\d\\01計画.xlsx"}, {"C:\\d\\20261217計画.xlsx"}, {"01計画.xlsx → 20261217計画.xlsx"}},
        // Whatever the order.
        {{"C:\\d\\01計画.xlsx", "C:\\d\\計画.xlsx"}, {"C:\\d\\20261217計画.xlsx"}, {"01計画.xlsx → 20261217計画.xlsx"}},
        // Neither keeps its name whole: the first.
        {{"C:\\d\\01計画.xlsx", "C:\\d\\02計画.xlsx"}, {"C:\\d\\20261217計画.xlsx"}, {"02計画.xlsx → 20261217計画.xlsx"}},
        // Ignoring case, as the file system does.
        {{"C:\\d\\Plan.txt", "C:\\d\\7plan.TXT"}, {"C:\\d\\20261217Plan.txt"}, {"7plan.TXT → 20261217plan.TXT"}},
        // The same item twice, in two spellings: dated once, nothing said.
        {{"C:\\d\\a.doc", "c:\\D\\A.DOC", "C:\\d\\a.doc"}, {"C:\\d\\20261217a.doc"}, {}},
        // In other folders the copies do not meet.
        {{"C:\\d\\a.doc", "C:\\e\\a.doc"}, {"C:\\d\\20261217a.doc", "C:\\e\\20261217a.doc"}, {}},
    };
    for (const Case& c : cases) {
        fake.copier.requests.clear();
        fake.reporter.messages.clear();
        Date(c.items, "yyyymmdd");
        EXPECT_EQ(Destinations(), c.copies) << c.items[0];
        if (c.named.empty()) {
            EXPECT_TRUE(fake.reporter.messages.empty()) << c.items[0];
            continue;
        }
        ASSERT_EQ(fake.reporter.messages.size(), 1u);
        // The message is the sentence, an empty line, then one line for each item left out.
        std::string expected = std::string(kMeetingSentence) + "\n";
        for (const std::string& line : c.named)
            expected += "\n" + line;
        EXPECT_EQ(fake.reporter.messages[0].text, expected);
        EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
    }
}

TEST_F(BatchTest, AMeetingMessageNamesTenItemsAndCountsTheRest)
{
    std::vector<Meeting> meetings;
    // Items 0 to 11: the ten lines end with 9a.txt, and 12 - 10 = 2 are only counted. The text
    // searched for spans the line break, so the count has to follow the tenth line directly.
    for (int i = 0; i < 12; ++i)
        meetings.push_back(Meeting{std::to_string(i) + "a.txt", "20261217a.txt"});
    const std::string text = MeetingMessage(meetings);
    EXPECT_NE(text.find("\n9a.txt → 20261217a.txt\nほか 2 件"), std::string::npos) << text;
    EXPECT_EQ(text.find("10a.txt"), std::string::npos);
}

// A clock that moves on by a minute each time it is read.
class TickingClock final : public Clock {
public:
    explicit TickingClock(DateTime t) : t_(t) {}
    // Hands out the time from before the step, so the first reading is the starting time. From
    // 23:58 the readings are 23:58, 23:59 and 00:00 of the next day. The carry ends at the day, so
    // a test must start early enough in its month.
    DateTime Now() const override
    {
        const DateTime now = t_;
        if (++t_.minute == 60) {
            t_.minute = 0;
            if (++t_.hour == 24) {
                t_.hour = 0;
                ++t_.day;
            }
        }
        return now;
    }

private:
    // Mutable because Now is const and each reading still has to move the time on.
    mutable DateTime t_;
};

TEST_F(BatchTest, ABatchStartedBeforeMidnightDatesEveryItemWithThatDay)
{
    rule.dateFolder = true;
    // Two minutes before midnight with three items: a reading for each item would date the last
    // one 20261218. The pattern shows the minute as well, so even a second reading would stand out
    // as 2359.
    const TickingClock clock(DateTime{2026, 12, 17, 23, 58, 0, 0});
    // Takes the ticking clock, but the copier and reporter of the fixture, so that Destinations
    // still sees this run.
    const System sys{{clock, fake.formatSettings}, fake.files, fake.copier, fake.reporter, fake.profiles, ""};
    // The files are laid twice, on the disk and among the names a wildcard finds, since the two
    // are not joined in this test.
    fake.files.files = {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"};
    Lay("C:\\d\\", {{"a.txt"}, {"b.txt"}, {"c.txt"}});
    LongNameFinderStub finder;
    const bool stop = false;
    RunBatch({"C:\\d\\*.txt"}, WithPattern(rule, "yyyymmdd'_'hhnn"), sys, names, finder, stop);
    EXPECT_EQ(Destinations(), (std::vector<std::string>{"C:\\d\\20261217_2358", "C:\\d\\20261217_2358",
                                                        "C:\\d\\20261217_2358"}));
}

TEST_F(BatchTest, EveryWildcardIsExpandedBeforeAnythingIsCopied)
{
    // One disk behind the names and the copy: a copy made by the first
    // argument would be a match of the second, were the second expanded
    // after it.
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    // A copy that is made appears on the disk, and names.disk below lets a wildcard see it.
    // Without both, an expansion that came too late would go unnoticed.
    fake.copier.copiesLand = true;
    fake.files.folders = {"C:\\w"};
    fake.files.files = {"C:\\w\\a.txt", "C:\\w\\b.txt"};
    names.disk = &fake.files;
    LongNameFinderStub finder;
    const bool stop = false;
    // All three arguments are expanded while the disk holds only a.txt and b.txt. So *2026* finds
    // nothing and is named, and the third argument brings the same two files again, which are
    // still dated once.
    RunBatch({"C:\\w\\*.txt", "C:\\w\\*2026*", "C:\\w\\*.txt"}, WithPattern(rule, "yyyy-mm-dd"), fake.system, names,
             finder, stop);
    EXPECT_EQ(Destinations(), (std::vector<std::string>{"C:\\w\\a2026-12-17.txt", "C:\\w\\b2026-12-17.txt"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{PathMessage(kNoMatchSentence, "C:\\w\\*2026*")});
}

TEST_F(BatchTest, AFormatThatMakesNoNameIsSaidOnceAndNothingIsMade)
{
    struct Case { bool folderMode; const char* pattern; };
    // Quoted text comes out of the pattern as it stands: NUL is a device name on Windows, .. is
    // the parent folder, and a slash cannot be part of a file name.
    const Case cases[] = {{true, "'NUL'"}, {true, "'..'"}, {false, "yyyy'/'mm"}, {true, "''"}};
    for (const Case& c : cases) {
        rule.dateFolder = c.folderMode;
        fake.reporter.messages.clear();
        LongNameFinderStub finder;
        const bool stop = false;
        RunBatch({"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"}, WithPattern(rule, c.pattern), fake.system, names, finder, stop);
        // Three items but one message: the pattern is judged for the batch and not for each item,
        // and before a date folder is made.
        EXPECT_EQ(Texts(), std::vector<std::string>{PathMessage(kUnusableFormatSentence, c.pattern)}) << c.pattern;
        EXPECT_TRUE(fake.copier.requests.empty());
        EXPECT_TRUE(fake.files.madeDirectories.empty());
    }
}

TEST_F(BatchTest, ACancelInTheShellsDialogsEndsTheBatch)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    struct Case { ShellResult first; std::size_t requests; };
    // A cancel code ends the batch; the aborted flag with code 0 does not. Only the first request
    // has its result set, so a count of 1 means that b.txt and c.txt were not handed to the shell,
    // and 3 that the batch ran on.
    const Case cases[] = {
        {{1223, true}, 1},   // ERROR_CANCELLED
        {{0x75, true}, 1},   // DE_OPCANCELLED
        {{0, true}, 3},      // told apart from no "no" to one question
        {{0x71, false}, 3},  // a failure of one item
    };
    for (const Case& c : cases) {
        fake.copier.requests.clear();
        fake.copier.results = {c.first};
        Date({"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"}, "yyyymmdd");
        EXPECT_EQ(fake.copier.requests.size(), c.requests) << c.first.code;
    }
}

TEST_F(BatchTest, AStopAskedForEndsTheBatchAfterTheItemAtHandAndNamesTheRest)
{
    // The flag is up from the start, yet a.txt is copied, as the flag counts only once an item is
    // done. b.txt is then named without its folder, and no question is put.
    Date({"C:\\d\\a.txt", "C:\\d\\b.txt"}, "yyyymmdd", true);
    EXPECT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{NamesMessage(kNotCopiedSentence, {"b.txt"})});
    EXPECT_TRUE(fake.reporter.questions.empty());
    // Asked for during the last item: nothing was left out.
    fake.reporter.messages.clear();
    Date({"C:\\d\\a.txt"}, "yyyymmdd", true);
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(BatchTest, AfterAnItemReportedCancelledTheUserIsAskedWhetherToGoOnWithTheRest)
{
    // The shell reports a "no" to its question, a skip, a failure and a
    // cancel alike: whether the rest is copied is the user's to say.
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    constexpr ShellResult kCancelled{1223, true};
    struct Case {
        const char* what;
        std::vector<std::string> items;
        // Results are used up in the order of the requests, answers in the order of the questions.
        std::vector<ShellResult> results;
        std::deque<bool> answers;   // true: はい
        std::size_t requests;
        std::vector<std::string> questions;
        std::vector<std::string> messages;
    };
    const std::vector<std::string> three = {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"};
    // GoOnQuestion takes the number of items still to copy: 2 after the first of three, 1 after
    // the second, and after the last there is nothing to ask. In the last row a1.txt would also
    // become a20261217.txt and is left out beforehand, so three of the four items are dated and
    // the question again says 2.
    const Case cases[] = {
        {"はい goes on", three, {kCancelled}, {true}, 3, {GoOnQuestion(2)}, {}},
        {"いいえ stops and names what is left", three, {kCancelled}, {false}, 1, {GoOnQuestion(2)},
         {NamesMessage(kNotCopiedSentence, {"b.txt", "c.txt"})}},
        {"DE_OPCANCELLED", three, {{0x75, true}}, {false}, 1, {GoOnQuestion(2)},
         {NamesMessage(kNotCopiedSentence, {"b.txt", "c.txt"})}},
        {"asked again at the next cancel", three, {kCancelled, kCancelled}, {true, false}, 2,
         {GoOnQuestion(2), GoOnQuestion(1)}, {NamesMessage(kNotCopiedSentence, {"c.txt"})}},
        {"nothing left, nothing asked", three, {{}, {}, kCancelled}, {}, 3, {}, {}},
        {"0 with the aborted flag goes on unasked", three, {{0, true}}, {}, 3, {}, {}},
        {"a failure goes on unasked", three, {{0x71, false}}, {}, 3, {}, {}},
        // The items left out are counted neither as left to copy nor as
        // not copied; their message comes first.
        {"after the meeting message", {"C:\\d\\a.txt", "C:\\d\\a1.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"},
         {kCancelled}, {false}, 1, {GoOnQuestion(2)},
         {MeetingMessage({Meeting{"a1.txt", "a20261217.txt"}}), NamesMessage(kNotCopiedSentence, {"b.txt", "c.txt"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.copier.requests.clear();
        fake.copier.results = c.results;
        fake.reporter.messages.clear();
        fake.reporter.questions.clear();
        fake.reporter.answers = c.answers;
        Date(c.items, "yyyymmdd");
        EXPECT_EQ(fake.copier.requests.size(), c.requests);
        std::vector<std::string> questions;
        for (const auto& q : fake.reporter.questions) {
            questions.push_back(q.text);
            EXPECT_EQ(q.caption, kCaption);
        }
        // Whole lists are compared, so one question or message too many fails just as a missing
        // one does, and so does a wrong order.
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(Texts(), c.messages);
        for (const auto& m : fake.reporter.messages)
            EXPECT_EQ(m.flags, kMbOk | kMbIconWarning);
    }
}

TEST_F(BatchTest, ASelectionLeavesOutTheEarlierCopiesOfItsOwnItemsAndNamesThem)
{
    // Today is 2026-12-17; Explorer's Ctrl+A hands over the earlier date
    // folders and copies with the originals.
    struct Case {
        const char* what;
        bool folderMode;
        const char* pattern;
        std::set<std::string> folders;   // the items that are folders
        std::vector<std::string> items;
        // One destination for each item that is copied. In the first row proj and a.txt remain,
        // and both go into C:\w\2026-12-17, hence the repeated entry.
        std::vector<std::string> copies;
        std::vector<std::string> messages;
    };
    // Today's date folder is left out even when it is the only item. An older one is left out only
    // beside an item of the same folder that is no date folder itself: 2026-12-15 is dropped next
    // to proj and a.txt, while 2024-05-03 is dated like any other folder when it is alone, among
    // other date folders or beside C:\d\a.txt.
    const Case cases[] = {
        {"Ctrl+A over three days, folder mode", true, "yyyy-mm-dd",
         {"C:\\w\\proj", "C:\\w\\2026-12-15", "C:\\w\\2026-12-16", "C:\\w\\2026-12-17"},
         {"C:\\w\\2026-12-15", "C:\\w\\2026-12-16", "C:\\w\\2026-12-17", "C:\\w\\proj", "C:\\w\\a.txt"},
         {"C:\\w\\2026-12-17", "C:\\w\\2026-12-17"},
         {NamesMessage(kEarlierCopiesSentence, {"2026-12-15", "2026-12-16", "2026-12-17"})}},
        {"today's date folder named alone", true, "yyyy-mm-dd", {"C:\\w\\2026-12-17"}, {"C:\\w\\2026-12-17"}, {},
         {NamesMessage(kEarlierCopiesSentence, {"2026-12-17"})}},
        {"a photo import's date folder alone", true, "yyyy-mm-dd", {"C:\\p\\2024-05-03"}, {"C:\\p\\2024-05-03"},
         {"C:\\p\\2026-12-17"}, {}},
        {"date folders only, and today's", true, "yyyy-mm-dd",
         {"C:\\p\\2024-05-03", "C:\\p\\2024-05-04", "C:\\p\\2026-12-17"},
         {"C:\\p\\2024-05-03", "C:\\p\\2024-05-04", "C:\\p\\2026-12-17"},
         {"C:\\p\\2026-12-17", "C:\\p\\2026-12-17"}, {NamesMessage(kEarlierCopiesSentence, {"2026-12-17"})}},
        {"a date folder beside an item of another folder", true, "yyyy-mm-dd", {"C:\\p\\2024-05-03"},
         {"C:\\p\\2024-05-03", "C:\\d\\a.txt"}, {"C:\\p\\2026-12-17", "C:\\d\\2026-12-17"}, {}},
        {"file-name mode: yesterday's and today's copies", false, "yyyy-mm-dd", {},
         {"C:\\d\\report.doc", "C:\\d\\report2026-12-16.doc", "C:\\d\\report2026-12-17.doc"},
         {"C:\\d\\report2026-12-17.doc"},
         {NamesMessage(kEarlierCopiesSentence, {"report2026-12-16.doc", "report2026-12-17.doc"})}},
        {"file-name mode: a copy in another folder", false, "yyyy-mm-dd", {},
         {"C:\\d\\report.doc", "C:\\e\\report2026-12-16.doc"},
         {"C:\\d\\report2026-12-17.doc", "C:\\e\\report2026-12-17.doc"}, {}},
        {"both messages from one batch", false, "yyyymmdd", {},
         {"C:\\d\\計画.xlsx", "C:\\d\\01計画.xlsx", "C:\\d\\20261216計画.xlsx"}, {"C:\\d\\20261217計画.xlsx"},
         {MeetingMessage({Meeting{"01計画.xlsx", "20261217計画.xlsx"}}),
          NamesMessage(kEarlierCopiesSentence, {"20261216計画.xlsx"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rule.dateFolder = c.folderMode;
        // The place has to fit the copies in the row: yyyymmdd stands in front, as in
        // 20261216計画.xlsx, and yyyy-mm-dd behind, as in report2026-12-16.doc. The std::string
        // makes this a comparison of text and not of two pointers.
        rule.place = c.folderMode ? DatePlace::Start : (c.pattern == std::string("yyyymmdd") ? DatePlace::Start : DatePlace::End);
        fake.files.folders = c.folders;
        fake.files.files.clear();
        // An item that the row does not list as a folder is put on the disk as a file, so each
        // item exists as one or the other.
        for (const std::string& item : c.items) {
            if (!c.folders.count(item))
                fake.files.files.insert(item);
        }
        fake.copier.requests.clear();
        fake.reporter.messages.clear();
        Date(c.items, c.pattern);
        EXPECT_EQ(Destinations(), c.copies);
        EXPECT_EQ(Texts(), c.messages);
        for (const auto& m : fake.reporter.messages) {
            EXPECT_EQ(m.caption, kCaption);
            EXPECT_EQ(m.flags, kMbOk | kMbIconWarning);
        }
    }
}

TEST_F(BatchTest, NamesAfterABatchAreTenAndHowManyMore)
{
    // Hides the fixture's member of the same name, which this test does not need.
    std::vector<std::string> names;
    for (int i = 0; i < 13; ++i)
        names.push_back(std::to_string(i) + ".txt");
    // The names run from 0 to 12, which makes 13: ten are listed and 13 - 10 = 3 are counted. A
    // single name, as below, gets no such closing line.
    EXPECT_EQ(NamesMessage(kNotCopiedSentence, names),
              std::string(kNotCopiedSentence) + "\n\n0.txt\n1.txt\n2.txt\n3.txt\n4.txt\n5.txt\n6.txt\n7.txt\n8.txt\n9.txt"
                                                 "\nほか 3 件");
    EXPECT_EQ(NamesMessage(kNotCopiedSentence, {"a.txt"}), std::string(kNotCopiedSentence) + "\n\na.txt");
}

TEST_F(BatchTest, AnElevatedRunNamesAnItemOnADriveItCannotSeeBeforeAskingTheShell)
{
    struct Case { bool elevated; const char* missing; const char* item; bool refused; };
    // A refusal needs three things together: an elevated run, a path that begins with a drive
    // letter, and that drive missing. A path such as \\server\share\a.txt has no letter and goes
    // to the shell.
    const Case cases[] = {
        {true, "Z", "Z:\\share\\a.txt", true},
        {true, "Z", "z:\\share\\a.txt", true},      // a letter in either case
        {false, "Z", "Z:\\share\\a.txt", false},    // not elevated: the shell's own report
        {true, "", "Z:\\share\\a.txt", false},      // the drive is there
        {true, "Z", "\\\\server\\share\\a.txt", false},
        {true, "Z", "C:\\d\\a.txt", false},
    };
    for (const Case& c : cases) {
        names.elevated = c.elevated;
        // Lists the letter in both cases: Z is 90, and 90 + 32 = 122 is z. For an empty text
        // nothing is added, as its end mark plus 32 would put a blank in the list.
        names.missingDrives = std::string(c.missing) + (*c.missing ? std::string(1, static_cast<char>(c.missing[0] + 32)) : "");
        fake.copier.requests.clear();
        fake.reporter.messages.clear();
        Date({c.item}, "yyyymmdd");
        // A refused item must leave no request at all, and one let through must leave some.
        EXPECT_EQ(fake.copier.requests.empty(), c.refused) << c.item << " " << c.elevated;
        if (c.refused) {
            EXPECT_EQ(Texts(), std::vector<std::string>{PathMessage(kElevatedDriveSentence, c.item)});
        } else {
            EXPECT_TRUE(fake.reporter.messages.empty()) << c.item;
        }
    }
}

} // namespace
