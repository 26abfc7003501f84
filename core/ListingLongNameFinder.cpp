#include "ListingLongNameFinder.h"

#include "PathParts.h"

namespace {

// A listed folder's entries under the folded forms of their long names and
// aliases: the stored name, to compare with what is asked, and the answer.
using NameIndex = std::multimap<std::string, std::pair<std::string, LongName>>;

NameIndex IndexOf(const std::vector<ListedName>& entries, FolderLister& lister)
{
    NameIndex index;
    for (const ListedName& entry : entries) {
        const LongName answer = entry.longName ? LongName{LongName::Status::Found, *entry.longName}
                                               : LongName{LongName::Status::NotValidUtf16, ""};
        if (entry.longName)
            index.emplace(lister.Folded(*entry.longName), std::pair{*entry.longName, answer});
        if (!entry.alias.empty())
            index.emplace(lister.Folded(entry.alias), std::pair{entry.alias, answer});
    }
    return index;
}

std::optional<LongName> Lookup(const NameIndex& index, const std::string& key, const std::string& name, FolderLister& lister)
{
    const auto [first, last] = index.equal_range(key);
    // The stored name as asked wins: a folder that tells case apart may hold
    // both "a" and "A".
    for (auto it = first; it != last; ++it)
        if (it->second.first == name)
            return it->second.second;
    // Two stored names that differ only in case, neither as asked: which
    // one the search gives is its own affair.
    std::optional<LongName> match;
    for (auto it = first; it != last; ++it)
        if (lister.SameName(it->second.first, name)) {
            if (match)
                return std::nullopt;
            match = it->second.second;
        }
    return match;
}

} // namespace

// What the batch knows of one folder: its searches so far and, once read,
// its entries.
struct ListingLongNameFinder::Folder {
    std::size_t searches = 0;
    std::size_t nextListingAt = kFirstListingAt;
    bool listed = false;
    NameIndex index;
};

ListingLongNameFinder::ListingLongNameFinder(LongNameFinder& search, FolderLister& lister)
    : search_(search), lister_(lister)
{
}

ListingLongNameFinder::~ListingLongNameFinder() = default;

LongName ListingLongNameFinder::Find(const std::string& path)
{
    const std::string folderPath = ExtractFilePath(path);
    const std::string name = ExtractFileName(path);
    if (folderPath.empty() || name.empty())
        return search_.Find(path);
    std::unique_ptr<Folder>& folder = folders_[folderPath];
    if (!folder)
        folder = std::make_unique<Folder>();
    if (!folder->listed && ++folder->searches >= folder->nextListingAt) {
        folder->nextListingAt *= 2;
        if (auto entries = lister_.List(folderPath, folder->searches * kEntriesPerSearch)) {
            folder->listed = true;
            folder->index = IndexOf(*entries, lister_);
        }
    }
    if (folder->listed)
        if (auto answer = Lookup(folder->index, lister_.Folded(name), name, lister_))
            return *answer;
    return search_.Find(path);
}
