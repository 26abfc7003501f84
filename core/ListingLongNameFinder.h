#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LongNameFinder.h"

// An entry of a folder as a listing of it names it.
struct ListedName {
    std::optional<std::string> longName;   // none when it has no UTF-8 form
    std::string alias;                     // its 8.3 alias; empty when it has none
};

// Lists folders, and matches names as the file system does.
class FolderLister {
public:
    virtual ~FolderLister() = default;
    // The folder's entries; nothing when it holds more than limit of them or
    // cannot be listed. Reading stops after limit + 1 entries.
    virtual std::optional<std::vector<ListedName>> List(const std::string& folder, std::size_t limit) = 0;
    // A key under which names that the file system takes for the same name
    // mostly meet; SameName has the last word.
    virtual std::string Folded(const std::string& name) = 0;
    virtual bool SameName(const std::string& a, const std::string& b) = 0;
};

// The searches of one batch, answered from one listing of a folder once the
// batch has searched that folder often. An exact-name search is a trip to
// the file system for each item (and under Wine a slow one), where a
// listing costs little per entry. A folder is listed only up to a number of
// entries in proportion to the searches made in it, and again with twice
// the room when it held more: a few items from a very large folder cost
// their searches and little more. A name the listing does not hold (made
// since, or matched in a way the key does not see) is searched for; so
// every answer is the search's own.
class ListingLongNameFinder final : public LongNameFinder {
public:
    // Searches in one folder before it is first listed, and the entries a
    // listing may read for each search made there.
    static constexpr std::size_t kFirstListingAt = 8;
    static constexpr std::size_t kEntriesPerSearch = 16;

    ListingLongNameFinder(LongNameFinder& search, FolderLister& lister);
    ~ListingLongNameFinder() override;
    LongName Find(const std::string& path) override;

private:
    struct Folder;
    LongNameFinder& search_;
    FolderLister& lister_;
    std::map<std::string, std::unique_ptr<Folder>> folders_;
};
