/*
 * Checks that a finder which may list a whole folder answers just as the search for single names
 * does, at a bounded cost. One FakeFolder stands behind both the fake search and the fake lister,
 * so their answers can be compared with its own. The finder passes the first names on to the
 * search, and tries a listing once kFirstListingAt names have been asked for in the folder. A
 * listing over its limit is given up, and tried again with a doubled limit when the number of
 * searches has doubled. The fakes count searches, limits and entries read, which is how the tests
 * see the cost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ListingLongNameFinder.h"

namespace {

// Changes ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters pass
// through unchanged.
std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return s;
}

// One folder, "C:\d\", as both the search and the listing see it; names
// match ignoring the case of ASCII letters, an exact name first.
struct FakeFolder {
    std::vector<ListedName> entries;

    // Two passes, so that an exact name wins over an earlier entry that differs only in case. With
    // "case" and "CASE" stored, "CASE" gives itself, while "Case" matches neither exactly and
    // gives the first stored, "case". An entry without a long name can be met only by its alias,
    // and then reports NotValidUtf16.
    LongName Answer(const std::string& name) const
    {
        for (const ListedName& e : entries)
            if (e.longName && *e.longName == name)
                return {LongName::Status::Found, *e.longName};
        for (const ListedName& e : entries)
            if ((e.longName && Upper(*e.longName) == Upper(name)) || (!e.alias.empty() && Upper(e.alias) == Upper(name)))
                return e.longName ? LongName{LongName::Status::Found, *e.longName}
                                  : LongName{LongName::Status::NotValidUtf16, ""};
        return {};
    }
};

// Holds the folder by reference, so entries added during a test are found at once. It looks only
// at what follows the last backslash.
class FakeSearch final : public LongNameFinder {
public:
    explicit FakeSearch(const FakeFolder& folder) : folder_(folder) {}
    LongName Find(const std::string& path) override
    {
        ++searches;
        return folder_.Answer(path.substr(path.rfind('\\') + 1));
    }
    int searches = 0;

private:
    const FakeFolder& folder_;
};

class FakeLister final : public FolderLister {
public:
    explicit FakeLister(const FakeFolder& folder) : folder_(folder) {}
    std::optional<std::vector<ListedName>> List(const std::string& folder, std::size_t limit) override
    {
        EXPECT_EQ(folder, "C:\\d\\");
        limits.push_back(limit);
        // One entry past the limit has to be read to know that the folder is too large: 1000
        // entries under a limit of 128 cost 129 reads.
        entriesRead += std::min(limit + 1, folder_.entries.size());
        if (folder_.entries.size() > limit)
            return std::nullopt;
        return folder_.entries;
    }
    std::string Folded(const std::string& name) override { return Upper(name); }
    bool SameName(const std::string& a, const std::string& b) override { return Upper(a) == Upper(b); }

    std::vector<std::size_t> limits;
    std::size_t entriesRead = 0;

private:
    const FakeFolder& folder_;
};

FakeFolder Numbered(int count)
{
    FakeFolder folder;
    for (int i = 0; i < count; ++i)
        folder.entries.push_back({"item" + std::to_string(i) + ".txt", ""});
    return folder;
}

constexpr std::size_t kFirst = ListingLongNameFinder::kFirstListingAt;

// The eighth name brings the listing, whose limit of 128 holds all 100 entries; seven names were
// searched before it. Asking in capitals shows that the stored name comes back, not the one asked
// for.
TEST(ListingLongNames, ABatchOfAFolderIsAnsweredFromOneListingOfIt)
{
    const FakeFolder folder = Numbered(100);
    FakeSearch search(folder);
    FakeLister lister(folder);
    ListingLongNameFinder finder(search, lister);
    for (int i = 0; i < 100; ++i) {
        const LongName found = finder.Find("C:\\d\\ITEM" + std::to_string(i) + ".TXT");
        ASSERT_EQ(found.status, LongName::Status::Found);
        EXPECT_EQ(found.name, "item" + std::to_string(i) + ".txt");
    }
    EXPECT_EQ(search.searches, static_cast<int>(kFirst - 1));
    EXPECT_EQ(lister.limits.size(), 1u);
}

// Every answer is the search's own: by alias, in another case, the exact
// case first, a name without a UTF-8 form, and a name that the listing does
// not hold (made since it was read).
TEST(ListingLongNames, EveryAnswerIsWhatTheSearchGives)
{
    FakeFolder folder = Numbered(20);
    folder.entries.push_back({"Long Report.docx", "LONGRE~1.DOC"});
    folder.entries.push_back({"case", ""});
    folder.entries.push_back({"CASE", ""});
    folder.entries.push_back({std::nullopt, "BADNAM~1"});
    FakeSearch search(folder);
    FakeLister lister(folder);
    ListingLongNameFinder finder(search, lister);
    for (std::size_t i = 0; i < kFirst; ++i)
        finder.Find("C:\\d\\item" + std::to_string(i) + ".txt");
    ASSERT_EQ(lister.limits.size(), 1u) << "the folder is listed by now";
    // List returned a copy, so the finder's listing lacks this entry. Both of its names must
    // therefore still reach the search.
    folder.entries.push_back({"made later.txt", "MADELA~1.TXT"});
    const char* asked[] = {"longre~1.doc", "LONG REPORT.DOCX", "case", "CASE", "Case", "badnam~1",
                           "made later.txt", "MADELA~1.TXT", "missing.txt", "item19.TXT"};
    for (const char* name : asked) {
        SCOPED_TRACE(name);
        const LongName expected = folder.Answer(name);
        const LongName found = finder.Find(std::string("C:\\d\\") + name);
        EXPECT_EQ(found.status, expected.status);
        EXPECT_EQ(found.name, expected.name);
    }
}

// A few items from a very large folder read no listing at all; more read
// at most a bounded number of entries per search, whatever the folder's size.
TEST(ListingLongNames, AVeryLargeFolderCostsEachSearchABoundedListing)
{
    const FakeFolder folder = Numbered(100000);
    for (const int items : {3, 7, 8, 50, 1000}) {
        SCOPED_TRACE(items);
        FakeSearch search(folder);
        FakeLister lister(folder);
        ListingLongNameFinder finder(search, lister);
        for (int i = 0; i < items; ++i)
            EXPECT_EQ(finder.Find("C:\\d\\item" + std::to_string(i) + ".txt").name,
                      "item" + std::to_string(i) + ".txt");
        if (items < static_cast<int>(kFirst)) {
            EXPECT_TRUE(lister.limits.empty());
        }
        // The limits double, so their sum stays below twice the last one, and the last is at most
        // kEntriesPerSearch times the items asked for. The 2 at the end leaves room for the extra
        // entry that each failed listing reads.
        EXPECT_LE(lister.entriesRead, 2 * ListingLongNameFinder::kEntriesPerSearch * items + 2);
        // No limit reached here comes near 100000, so each listing fails and every name is
        // searched.
        EXPECT_EQ(search.searches, items);
    }
}

TEST(ListingLongNames, AFolderLargerThanTheFirstListingIsListedWhenTheSearchesCatchUp)
{
    const FakeFolder folder = Numbered(1000);
    FakeSearch search(folder);
    FakeLister lister(folder);
    ListingLongNameFinder finder(search, lister);
    for (int i = 0; i < 1000; ++i)
        finder.Find("C:\\d\\item" + std::to_string(i) + ".txt");
    // Tried at 8, 16, 32 and 64 searches; the last had room for 1024.
    EXPECT_EQ(lister.limits, (std::vector<std::size_t>{8 * 16, 16 * 16, 32 * 16, 64 * 16}));
    // The 64th name is answered from the listing that succeeded, so only the 63 before it were
    // searched.
    EXPECT_EQ(search.searches, 63);
}

} // namespace
