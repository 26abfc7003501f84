/*
 * Checks how a path is rebuilt from its last component towards its root, each name replaced by the
 * long one that the finder reports. Each search uses the path as it was given, not as resolved so
 * far, so the fake's entries are keyed by the given spelling. The walk ends at a bare drive, at an
 * empty rest or at the first component not found, and what lies before that point is kept as it
 * was. Further tests cover the cache that a batch shares, and a finder that answers everything.
 */
#include <gtest/gtest.h>

#include <map>

#include "CachingLongNameFinder.h"
#include "Fakes.h"
#include "uPath.h"

namespace {

// A disk of a few entries: the path as searched, and what the search reports.
class FakeFinder final : public LongNameFinder {
public:
    std::map<std::string, LongName> entries;
    std::vector<std::string> searched;

    LongName Find(const std::string& path) override
    {
        // Recorded before the lookup, so that failed searches show in the order and count as well.
        searched.push_back(path);
        const auto it = entries.find(path);
        return it == entries.end() ? LongName{} : it->second;
    }
    void Add(const std::string& path, const std::string& name)
    {
        entries[path] = LongName{LongName::Status::Found, name};
    }
};

using Status = LongName::Status;

class LongNames : public ::testing::Test {
protected:
    std::string Resolve(const std::string& path) { return ResolveLongName(path, finder); }
    FakeFinder finder;
};

TEST_F(LongNames, ShortAliasesBecomeLongNames)
{
    finder.Add("C:\\DOCS\\2004-0~1.DOC", "2004-02-13report.doc");
    finder.Add("C:\\DOCS", "Docs");
    EXPECT_EQ(Resolve("C:\\DOCS\\2004-0~1.DOC"), "C:\\Docs\\2004-02-13report.doc");
    // The bare drive ends the walk without a search.
    EXPECT_EQ(finder.searched, (std::vector<std::string>{"C:\\DOCS\\2004-0~1.DOC", "C:\\DOCS"}));
}

TEST_F(LongNames, StoredCaseWinsButTheDriveLetterKeepsItsOwn)
{
    finder.Add("c:\\docs\\report.doc", "Report.doc");
    finder.Add("c:\\docs", "Docs");
    EXPECT_EQ(Resolve("c:\\docs\\report.doc"), "c:\\Docs\\Report.doc");
}

TEST_F(LongNames, EdgesOfThePath)
{
    EXPECT_EQ(Resolve("C:"), "C:");
    EXPECT_TRUE(finder.searched.empty());
    EXPECT_EQ(Resolve("C:\\"), "C:\\");
    // Only the file has an entry. The search for "\\server\share" fails and ends the walk, which
    // leaves server and share as given.
    finder.Add("\\\\server\\share\\a~1.txt", "a long.txt");
    EXPECT_EQ(Resolve("\\\\server\\share\\a~1.txt"), "\\\\server\\share\\a long.txt");
    finder.Add("C:\\Docs", "Docs");
    EXPECT_EQ(Resolve("C:\\DOCS\\"), "C:\\DOCS\\");
    EXPECT_EQ(Resolve(""), "");
}

TEST_F(LongNames, AComponentThatCannotBeFoundStopsTheWalk)
{
    finder.Add("C:\\SECRET\\SUB\\a.txt", "A.txt");
    finder.Add("C:\\SECRET\\SUB", "Sub");
    finder.Add("C:\\Top", "TOP");   // before the gap: never reached
    EXPECT_EQ(Resolve("C:\\Top\\SECRET\\SUB\\a.txt"), "C:\\Top\\SECRET\\SUB\\a.txt");
    // The file and SUB are replaced before "C:\SECRET" is missed; names already found are kept,
    // and the rest stays as given.
    EXPECT_EQ(Resolve("C:\\SECRET\\SUB\\a.txt"), "C:\\SECRET\\Sub\\A.txt");
}

// Unlike a name not found, NotValidUtf16 does not end the walk: CAFE~1 stays, and the folder above
// it still becomes "Docs".
TEST_F(LongNames, AFolderWhoseLongNameTheCodePageCannotHoldKeepsItsGivenName)
{
    finder.Add("c:\\docs\\CAFE~1\\r~1.doc", "report.doc");
    finder.entries["c:\\docs\\CAFE~1"] = LongName{Status::NotValidUtf16, ""};
    finder.Add("c:\\docs", "Docs");
    EXPECT_EQ(Resolve("c:\\docs\\CAFE~1\\r~1.doc"), "c:\\Docs\\CAFE~1\\report.doc");
}

// In Shift-JIS the second byte of 表 has the backslash's value, so a split by bytes would cut the
// name in two. In UTF-8 no byte of it does.
TEST_F(LongNames, MultiByteNamesSplitAtTheirBackslashesOnly)
{
    finder.Add("C:\\表\\a.txt", "a.txt");
    finder.Add("C:\\表", "表");
    EXPECT_EQ(Resolve("C:\\表\\a.txt"), "C:\\表\\a.txt");
    EXPECT_EQ(finder.searched.back(), "C:\\表");
}

// Pins the results for paths without a root. The rest before "report.doc" is empty and is joined
// with a backslash; "C:name" is split at the colon, which the joining backslash replaces.
TEST_F(LongNames, RelativeNamesReachTheEmptyString)
{
    finder.Add("report.doc", "Report.doc");
    EXPECT_EQ(Resolve("report.doc"), "\\Report.doc");
    finder.Add("C:name", "Name");
    EXPECT_EQ(Resolve("C:name"), "C\\Name");
}

TEST_F(LongNames, ABatchSearchesEachFolderOnce)
{
    finder.Add("C:\\DOCS\\A~1.TXT", "a one.txt");
    finder.Add("C:\\DOCS\\B~1.TXT", "b one.txt");
    finder.Add("C:\\DOCS", "Docs");
    CachingLongNameFinder batch(finder);
    EXPECT_EQ(ResolveLongName("C:\\DOCS\\A~1.TXT", batch), "C:\\Docs\\a one.txt");
    EXPECT_EQ(ResolveLongName("C:\\DOCS\\B~1.TXT", batch), "C:\\Docs\\b one.txt");
    // The miss ends the walk at once, so DOCS stays as given although its long name is already
    // cached. Asked again, the miss itself comes from the cache.
    EXPECT_EQ(ResolveLongName("C:\\DOCS\\MISSING", batch), "C:\\DOCS\\MISSING");
    EXPECT_EQ(ResolveLongName("C:\\DOCS\\MISSING", batch), "C:\\DOCS\\MISSING");
    EXPECT_EQ(finder.searched, (std::vector<std::string>{"C:\\DOCS\\A~1.TXT", "C:\\DOCS", "C:\\DOCS\\B~1.TXT",
                                                         "C:\\DOCS\\MISSING"}));
}

// A name without a UTF-8 form and a name not found both come back empty; a caller that must tell
// them apart needs the finder's status.
TEST_F(LongNames, FindLongNameGivesTheNameOrNothing)
{
    finder.Add("C:\\a", "A");
    finder.entries["C:\\b"] = LongName{Status::NotValidUtf16, ""};
    EXPECT_EQ(FindLongName("C:\\a", finder), "A");
    EXPECT_EQ(FindLongName("C:\\b", finder), "");
    EXPECT_EQ(FindLongName("C:\\c", finder), "");
}

// A finder that answers every search, as a fuzzer's would: the walk must
// still end, and a found empty name changes nothing.
class AnsweringFinder final : public LongNameFinder {
public:
    explicit AnsweringFinder(std::string answer) : answer_(std::move(answer)) {}
    LongName Find(const std::string&) override { return LongName{LongName::Status::Found, answer_}; }

private:
    std::string answer_;
};

// With no miss to stop it, the walk ends only because each step shortens the path. "C:\a\b" stops
// at its drive, while "C:name" goes on through "C" to the empty string.
TEST(LongNamesWithAnyAnswer, EveryPathEnds)
{
    AnsweringFinder x("X");
    EXPECT_EQ(ResolveLongName("", x), "");
    EXPECT_EQ(ResolveLongName("abc", x), "\\X");
    EXPECT_EQ(ResolveLongName("C:name", x), "\\X\\X");   // even "C" is answered
    EXPECT_EQ(ResolveLongName("C:\\a\\b", x), "C:\\X\\X");
    EXPECT_EQ(ResolveLongName("\\\\srv\\share\\f", x).substr(0, 1), "\\");

    // An empty answer leaves the path whole, separators included; putting it in would have deleted
    // the component.
    AnsweringFinder empty("");
    for (const char* path : {"", "abc", "C:name", "\\\\srv\\share\\f", "C:\\a\\b"})
        EXPECT_EQ(ResolveLongName(path, empty), path);
}

} // namespace
