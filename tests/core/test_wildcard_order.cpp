// A wildcard's matches come in the order Explorer shows them, so that "the
// first" of items whose copies would meet is the one the user sees first.
#include <gtest/gtest.h>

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

struct Case {
    std::vector<const char*> listed;    // in the file system's order
    std::vector<const char*> ordered;   // as Explorer shows them
};

const Case kCases[] = {
    {{"memo_v10.doc", "memo_v2.doc", "memo_v1.doc"}, {"memo_v1.doc", "memo_v2.doc", "memo_v10.doc"}},
    {{"b.txt", "A.txt", "c.txt"}, {"A.txt", "b.txt", "c.txt"}},
    {{"Scan100.pdf", "scan20.pdf", "SCAN3.pdf"}, {"SCAN3.pdf", "scan20.pdf", "Scan100.pdf"}},
    {{"資料10.doc", "資料9.doc"}, {"資料9.doc", "資料10.doc"}},
    {{"report (12).doc", "report (2).doc"}, {"report (2).doc", "report (12).doc"}},
    {{"v1.10.txt", "v1.9.txt"}, {"v1.9.txt", "v1.10.txt"}},
    // Names that Explorer shows as one keep one order whatever the disk's.
    {{"a1.txt", "a01.txt"}, {"a01.txt", "a1.txt"}},
    {{"a01.txt", "a1.txt"}, {"a01.txt", "a1.txt"}},
};

TEST(WildcardOrder, AWildcardsMatchesComeInExplorersOrderDigitRunsByValueAndCaseIgnored)
{
    for (const Case& c : kCases) {
        FakeSystem fake;
        FakeFileNames names;
        std::vector<std::string> expected;
        for (const char* name : c.listed)
            names.folders["C:\\Docs\\"].push_back({name});
        for (const char* name : c.ordered)
            expected.push_back(std::string("C:\\Docs\\") + name);
        SCOPED_TRACE(expected.front());
        EXPECT_EQ(ExpandArgument("C:\\Docs\\*", StartingDatingRule(), names, fake.system), expected);
    }
}

// With yyyymmdd at the end both names carry a date, and both copies would
// be memo_v20261217.doc: the first one Explorer shows is the one dated.
TEST(WildcardOrder, OfMatchesWhoseCopiesWouldMeetTheOneExplorerShowsFirstIsDated)
{
    FakeSystem fake;
    fake.clock.now = DateTime{2026, 12, 17, 10, 0, 0, 0};
    FakeFileNames names;
    names.folders["C:\\Docs\\"] = {{"memo_v10.doc"}, {"memo_v2.doc"}};
    DatingRule rule = StartingDatingRule();
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    rule.pattern = "yyyymmdd";
    LongNameFinderStub finder;
    const bool stop = false;
    RunBatch({"C:\\Docs\\memo_v*.doc"}, rule, fake.system, names, finder, stop);
    ASSERT_EQ(fake.copier.requests.size(), 1u);
    EXPECT_EQ(fake.copier.requests[0].from, ShellList("C:\\Docs\\memo_v2.doc"));
    EXPECT_EQ(fake.copier.requests[0].to, ShellList("C:\\Docs\\memo_v20261217.doc"));
    ASSERT_EQ(fake.reporter.messages.size(), 1u);
    EXPECT_EQ(fake.reporter.messages[0].text, MeetingMessage({{"memo_v10.doc", "memo_v20261217.doc"}}));
}

} // namespace
