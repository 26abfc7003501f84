// Copies dated by the item's own last write instead of the batch's moment:
// the date and every other element of the format from the item's time in
// local time, a folder's from the newest thing its copy takes, and an item
// whose time cannot be read refused with nothing made.
#include <gtest/gtest.h>

#include <map>

#include "Arguments.h"
#include "Batch.h"
#include "CopyEngine.h"
#include "Fakes.h"
#include "ItemDate.h"
#include "Messages.h"
#include "uGlobal.h"

namespace {

// Shared ground for the tests of copies dated by an item's own write time. gtest builds a new
// fixture for each test, so files, times, requests and messages recorded in the fake never pass
// from one test to the next.
class ItemDateTest : public ::testing::Test {
protected:
    // Gives the destination of the i-th copy request up to its first NUL, as the request's string
    // carries a terminator inside it. Without a NUL, find gives npos and the whole string is
    // returned. The at() throws when there are too few requests, so the tests assert the count
    // first.
    std::string To(std::size_t i = 0) const
    {
        const std::string& to = fake.copier.requests.at(i).to;
        return to.substr(0, to.find('\0'));
    }
    // Starts from the starting rule and sets only what these tests vary, so any other field keeps
    // its starting value.
    DatingRule Rule(DateBasis source, bool dateFolder, DatePlace place, std::string pattern) const
    {
        DatingRule r = StartingDatingRule();
        r.source = source;
        r.dateFolder = dateFolder;
        r.place = place;
        r.pattern = std::move(pattern);
        return r;
    }

    // A batch of items, in the map's order, each with its time.
    void DateBatch(const std::map<std::string, DateTime>& written, const DatingRule& rule)
    {
        // The map sorts by path, which fixes the order of the requests: a.doc before b.doc, and
        // report.doc before report2019-04-30.doc because '.' sorts before '2'.
        std::vector<std::string> items;
        for (const auto& [item, time] : written) {
            fake.files.files.insert(item);
            items.push_back(item);
        }
        // Replaces all the times at once, under the same paths that were just added as files.
        fake.files.writeTimesUtc = written;
        FakeFileNames names;
        const bool stop = false;
        DateItems(items, rule, fake.system, names, stop);
    }

    FakeSystem fake;   // the clock at 14 February 2004
};

TEST_F(ItemDateTest, TheSourceChoosesTodayOrTheItemsOwnLocalTime)
{
    struct Case {
        const char* label;
        DateBasis source;
        bool dateFolder;
        // Shows only in the rows with a dated name: report.doc becomes 2019-04-30report.doc at the
        // start and report2019-04-30.doc at the end.
        DatePlace place;
        const char* pattern;
        DateTime writtenUtc;
        // Minutes added to UTC to reach local time, so east is positive and west negative.
        int offsetMinutes;
        // With a date folder this is the folder alone, without the item's name; with a dated name
        // it is the full path of the copy.
        const char* to;
    };
    const DateTime lastSpring{2019, 4, 30, 12, 0, 0, 0};
    // The offsets worked through: noon UTC plus 540 minutes is 21:00 the same day, hence
    // 20190430_2100. Ten past midnight on 1 January less 300 minutes is 19:10 on 31 December, so
    // the year changes too. 23:50 on 28 February plus nine hours is 08:50 on 1 March, 2019 being
    // no leap year.
    const Case cases[] = {
        {"today, folder", DateBasis::Today, true, DatePlace::Start, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\2004-02-14"},
        {"item, folder", DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\2019-04-30"},
        {"today, name at start", DateBasis::Today, false, DatePlace::Start, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\2004-02-14report.doc"},
        {"item, name at start", DateBasis::Modified, false, DatePlace::Start, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\2019-04-30report.doc"},
        {"today, name at end", DateBasis::Today, false, DatePlace::End, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\report2004-02-14.doc"},
        {"item, name at end", DateBasis::Modified, false, DatePlace::End, "yyyy-mm-dd", lastSpring, 0,
         "C:\\Docs\\report2019-04-30.doc"},
        // The time of day too is the item's, in local time.
        {"item's time of day", DateBasis::Modified, false, DatePlace::End, "yyyymmdd_hhnn", lastSpring, 9 * 60,
         "C:\\Docs\\report20190430_2100.doc"},
        // Just after midnight UTC: the day before west of Greenwich...
        {"previous local day", DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd",
         DateTime{2019, 1, 1, 0, 10, 0, 0}, -5 * 60, "C:\\Docs\\2018-12-31"},
        // ...and the day after far east of it.
        {"next local day", DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd",
         DateTime{2019, 2, 28, 23, 50, 0, 0}, 9 * 60, "C:\\Docs\\2019-03-01"},
        // The era and its year change on 1 May 2019.
        {"last day of Heisei", DateBasis::Modified, true, DatePlace::Start, "gge-mm-dd",
         DateTime{2019, 4, 30, 12, 0, 0, 0}, 0, "C:\\Docs\\平成31-04-30"},
        {"first day of Reiwa", DateBasis::Modified, true, DatePlace::Start, "gge-mm-dd",
         DateTime{2019, 5, 1, 0, 30, 0, 0}, 0, "C:\\Docs\\令和1-05-01"},
    };
    for (const Case& c : cases) {
        // A system of its own for each row, so that the count of one request and the empty
        // messages below speak of this row alone.
        FakeSystem run;
        run.files.files.insert("C:\\Docs\\report.doc");
        // Set for the rows dated by today as well: they must still give the fake clock's
        // 2004-02-14, which shows that the item's time is not used there.
        run.files.writeTimesUtc["C:\\Docs\\report.doc"] = c.writtenUtc;
        run.files.utcOffsetMinutes = c.offsetMinutes;
        ProcessItem("C:\\Docs\\report.doc", Rule(c.source, c.dateFolder, c.place, c.pattern), run.system);
        // An ASSERT, since requests[0] is read next; a failure here ends the whole test, and the
        // later rows do not run.
        ASSERT_EQ(run.copier.requests.size(), 1u) << c.label;
        const std::string& to = run.copier.requests[0].to;
        EXPECT_EQ(to.substr(0, to.find('\0')), c.to) << c.label;
        EXPECT_TRUE(run.reporter.messages.empty()) << c.label;
    }
}

TEST_F(ItemDateTest, AFolderIsDatedByTheNewestEntryDeepInside)
{
    fake.files.folders = {"C:\\work\\proj", "C:\\work\\proj\\a", "C:\\work\\proj\\a\\b"};
    fake.files.listings["C:\\work\\proj"] = {{"a", true}, {"old.txt", false}};
    fake.files.listings["C:\\work\\proj\\a"] = {{"b", true}};
    fake.files.listings["C:\\work\\proj\\a\\b"] = {{"new.txt", false}};
    // Each entry has a date of its own, so a wrong choice shows in the folder's name: a walk that
    // stopped at the folder b would give 2020-01-04, and the item's own time 2020-01-01.
    fake.files.writeTimesUtc = {
        {"C:\\work\\proj", DateTime{2020, 1, 1}},
        {"C:\\work\\proj\\a", DateTime{2020, 1, 2}},
        {"C:\\work\\proj\\old.txt", DateTime{2020, 1, 3}},
        {"C:\\work\\proj\\a\\b", DateTime{2020, 1, 4}},
        {"C:\\work\\proj\\a\\b\\new.txt", DateTime{2021, 7, 9}},
    };
    ProcessItem("C:\\work\\proj", Rule(DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(To(), "C:\\work\\2021-07-09");
}

TEST_F(ItemDateTest, AFolderIsWalkedOnceForItsDateAndTheMeasureOfItsCopy)
{
    fake.files.folders = {"C:\\work\\proj", "C:\\work\\proj\\a"};
    fake.files.listings["C:\\work\\proj"] = {{"a", true}, {"old.txt", false}};
    fake.files.listings["C:\\work\\proj\\a"] = {{"new.txt", false}};
    fake.files.writeTimesUtc = {{"C:\\work\\proj", DateTime{2020, 1, 1}},
                                {"C:\\work\\proj\\a\\new.txt", DateTime{2021, 7, 9}}};
    FakeFileNames names;
    const bool stop = false;
    DateItems({"C:\\work\\proj"}, Rule(DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd"), fake.system,
              names, stop);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(To(), "C:\\work\\2021-07-09");
    // The exact list proves both the single walk and its order, parent before child; a second walk
    // for the copy's measure would add the same folders again.
    EXPECT_EQ(fake.files.listed, (std::vector<std::string>{"C:\\work\\proj", "C:\\work\\proj\\a"}));
}

TEST_F(ItemDateTest, AnItemWhoseTimeCannotBeReadOrShownIsRefusedAndNothingIsMade)
{
    struct Case {
        const char* label;
        // When false, the path gets no entry among the write times, which is how the fake stands
        // for a time that cannot be read.
        bool hasTime;
        DateTime written;
        const char* pattern;
    };
    const Case cases[] = {
        {"no time", false, {}, "yyyy-mm-dd"},
        {"before the first era with its name", true, DateTime{1850, 6, 1}, "ggee"},
    };
    for (const Case& c : cases) {
        // Both modes must refuse alike, whether the date would name a folder or the copy.
        for (const bool dateFolder : {true, false}) {
            FakeSystem run;
            run.files.files.insert("C:\\Docs\\report.doc");
            if (c.hasTime)
                run.files.writeTimesUtc["C:\\Docs\\report.doc"] = c.written;
            ProcessItem("C:\\Docs\\report.doc", Rule(DateBasis::Modified, dateFolder, DatePlace::End, c.pattern),
                        run.system);
            EXPECT_TRUE(run.copier.requests.empty()) << c.label;
            // The refusal has to come before the date folder is created, or an empty folder would
            // be left behind.
            EXPECT_TRUE(run.files.madeDirectories.empty()) << c.label;
            ASSERT_EQ(run.reporter.messages.size(), 1u) << c.label;
            EXPECT_EQ(run.reporter.messages[0].text, PathMessage(kUnreadableTimeSentence, "C:\\Docs\\report.doc"))
                << c.label;
        }
    }
}

// The counterpart of the refusal above: the same 1850 date is fine once the pattern asks for no
// era, so it is the format and the date together that decide.
TEST_F(ItemDateTest, ADateBeforeTheFirstEraIsShownWhereThePatternNamesNoEra)
{
    fake.files.files.insert("C:\\Docs\\report.doc");
    fake.files.writeTimesUtc["C:\\Docs\\report.doc"] = DateTime{1850, 6, 1};
    ProcessItem("C:\\Docs\\report.doc", Rule(DateBasis::Modified, true, DatePlace::End, "yyyy-mm-dd"), fake.system);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(To(), "C:\\Docs\\1850-06-01");
}

TEST_F(ItemDateTest, ItemsOfOneBatchWithDifferentDatesGoToDifferentDateFolders)
{
    DateBatch({{"C:\\Docs\\a.doc", DateTime{2019, 4, 30, 8}}, {"C:\\Docs\\b.doc", DateTime{2019, 5, 1, 8}}},
              Rule(DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd"));
    ASSERT_EQ(fake.copier.requests.size(), 2u);
    EXPECT_EQ(To(0), "C:\\Docs\\2019-04-30");
    EXPECT_EQ(To(1), "C:\\Docs\\2019-05-01");
    // Each date's folder is made once, in the order of the items.
    EXPECT_EQ(fake.files.madeDirectories, (std::vector<std::string>{"C:\\Docs\\2019-04-30", "C:\\Docs\\2019-05-01"}));
    EXPECT_TRUE(fake.reporter.messages.empty());
}

TEST_F(ItemDateTest, ItemsWhoseOwnDatesGiveOneCopyNameMeet)
{
    // The first name gains the date at its end; the second already ends in one, 2019-04-30, which
    // its own date of 1 May replaces. The two different names so arrive at the same one.
    DateBatch({{"C:\\Docs\\report.doc", DateTime{2019, 5, 1, 8}},
               {"C:\\Docs\\report2019-04-30.doc", DateTime{2019, 5, 1, 9}}},
              Rule(DateBasis::Modified, false, DatePlace::End, "yyyy-mm-dd"));
    // Both would be report2019-05-01.doc: one copy, and the meeting is told.
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(To(), "C:\\Docs\\report2019-05-01.doc");
    EXPECT_EQ(fake.reporter.messages.size(), 1u);
}

TEST_F(ItemDateTest, ANamedDateFolderOfItsOwnTimeIsLeftOutNotCopiedIntoItself)
{
    // The date folder of 2019-04-30, last written that day, is its own copy
    // under the item's date; the one of 2019-04-29, written later, is not.
    fake.files.folders = {"C:\\Docs\\2019-04-30", "C:\\Docs\\2019-04-29"};
    // The first folder's time gives back its own name. The second's gives 2019-05-02, another
    // folder, so it is copied like any other item.
    fake.files.writeTimesUtc = {{"C:\\Docs\\2019-04-30", DateTime{2019, 4, 30, 8}},
                                {"C:\\Docs\\2019-04-29", DateTime{2019, 5, 2, 8}}};
    FakeFileNames names;
    const bool stop = false;
    DateItems({"C:\\Docs\\2019-04-30", "C:\\Docs\\2019-04-29"},
              Rule(DateBasis::Modified, true, DatePlace::Start, "yyyy-mm-dd"), fake.system, names, stop);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].from.substr(0, fake.copier.requests[0].from.find('\0')),
              "C:\\Docs\\2019-04-29");
    EXPECT_EQ(To(), "C:\\Docs\\2019-05-02");
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    // The message carries the bare name, not the full path.
    EXPECT_EQ(fake.reporter.messages[0].text, NamesMessage(kEarlierCopiesSentence, {"2019-04-30"}));
}

TEST_F(ItemDateTest, AWildcardLeavesOutTheCopyNamedByItsOwnTime)
{
    // Only the copy matches, so no original marks it as an earlier
    // generation: its own time alone says it is its own copy.
    FakeFileNames names;
    // The listing that the wildcard is matched against, keyed by the folder with its closing
    // backslash. It is separate from the files and times in the fake system, so both must be
    // filled.
    names.folders["C:\\Docs\\"] = {{"report.doc", false}, {"report2019-04-30.doc", false}};
    fake.files.files = {"C:\\Docs\\report.doc", "C:\\Docs\\report2019-04-30.doc"};
    // The shell's copy keeps the original's last-write time.
    fake.files.writeTimesUtc = {{"C:\\Docs\\report.doc", DateTime{2019, 4, 30, 8}},
                                {"C:\\Docs\\report2019-04-30.doc", DateTime{2019, 4, 30, 8}}};
    DatingRule rule = Rule(DateBasis::Modified, false, DatePlace::End, "yyyy-mm-dd");
    // "report2*" passes over report.doc, which has a dot where the 2 must stand. The copy's own
    // time replaces 2019-04-30 by the same date, so its dated name would be itself and nothing is
    // left to copy.
    EXPECT_TRUE(ExpandArgument("C:\\Docs\\report2*", rule, names, fake.system).empty());
    // Dated by the fake clock, the same file would become report2004-02-14.doc, a different name,
    // so the match now stays.
    rule.source = DateBasis::Today;
    EXPECT_EQ(ExpandArgument("C:\\Docs\\report2*", rule, names, fake.system),
              std::vector<std::string>{"C:\\Docs\\report2019-04-30.doc"});
}

} // namespace
