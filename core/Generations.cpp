#include "Generations.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "DateShape.h"
#include "DatedNames.h"
#include "PathParts.h"

namespace {

// Folder mode: a folder named with a date of the shape is a date folder.
std::vector<bool> DateFolders(const std::vector<WildcardMatch>& matches, const DateShape& shape)
{
    std::vector<bool> earlier(matches.size(), false);
    for (std::size_t i = 0; i < matches.size(); ++i)
        earlier[i] = matches[i].isFolder && shape.Matches(ExtractFileName(matches[i].path));
    return earlier;
}

// The matches that carry no date at the place, by what stands beside the
// date in their dated names: the whole name after a date at the start, the
// base name before a date at the end.
using Originals = std::multimap<std::string, std::size_t>;

Originals OriginalsOf(const std::vector<WildcardMatch>& matches, const DatingRule& rule, const DateContext& ctx,
                      const FileNames& names)
{
    Originals originals;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (CarriesDate(matches[i].path, rule.pattern, rule.place, ctx))
            continue;
        const std::string name = ExtractFileName(matches[i].path);
        originals.emplace(names.Folded(rule.place == DatePlace::Start ? name : ChangeFileExt(name, "")), i);
    }
    return originals;
}

// One name, folded as the file system folds it, piece by piece: alike byte
// for byte where folding keeps the length, as it does for every name but a
// few; else each piece is folded alone.
class FoldedName {
public:
    FoldedName(std::string_view name, const FileNames& names)
        : name_(name), folded_(names.Folded(name)), names_(names)
    {
    }
    std::string Piece(std::size_t pos, std::size_t count = std::string::npos) const
    {
        return folded_.size() == name_.size() ? folded_.substr(pos, count) : names_.Folded(name_.substr(pos, count));
    }

private:
    std::string_view name_;
    std::string folded_;
    const FileNames& names_;
};

// Dated at the start: the name is some original's whole name after its
// first dateLength bytes, and those bytes have the shape.
bool DatedAtStartOf(std::size_t m, std::string_view name, const FoldedName& folded, const Originals& originals,
                    const DateShape& shape)
{
    for (std::size_t dateLength = 0; dateLength <= name.size(); ++dateLength) {
        const auto [first, last] = originals.equal_range(folded.Piece(dateLength));
        for (auto it = first; it != last; ++it) {
            if (it->second != m && shape.Matches(name.substr(0, dateLength)))
                return true;
        }
    }
    return false;
}

// Dated at the end: the name is some original's base name, then a date of
// the shape, then that original's extension.
bool DatedAtEndOf(std::size_t m, std::string_view name, const FoldedName& folded, const Originals& originals,
                  const DateShape& shape, const std::vector<WildcardMatch>& matches, const FileNames& names)
{
    for (std::size_t baseLength = 0; baseLength <= name.size(); ++baseLength) {
        const auto [first, last] = originals.equal_range(folded.Piece(0, baseLength));
        for (auto it = first; it != last; ++it) {
            if (it->second == m)
                continue;
            const std::string ext = ExtractFileExt(matches[it->second].path);
            const std::string_view dated = name.substr(baseLength);
            if (dated.size() >= ext.size() && folded.Piece(name.size() - ext.size(), ext.size()) == names.Folded(ext) &&
                shape.Matches(dated.substr(0, dated.size() - ext.size())))
                return true;
        }
    }
    return false;
}

} // namespace

bool CarriesDate(const std::string& path, const std::string& pattern, DatePlace place, const DateContext& ctx)
{
    const std::string base = ChangeFileExt(ExtractFileName(path), "");
    return StripDate(base, pattern, place, ctx) != base;
}

std::vector<bool> EarlierGenerations(const std::vector<WildcardMatch>& matches, const DatingRule& rule,
                                     const DateContext& ctx, const FileNames& names)
{
    const DateShape shape(rule.pattern, ctx);
    if (shape.IsEmpty())
        return std::vector<bool>(matches.size(), false);
    if (rule.dateFolder)
        return DateFolders(matches, shape);
    const Originals originals = OriginalsOf(matches, rule, ctx, names);
    std::vector<bool> earlier(matches.size(), false);
    for (std::size_t m = 0; m < matches.size(); ++m) {
        const std::string name = ExtractFileName(matches[m].path);
        const FoldedName folded(name, names);
        earlier[m] = rule.place == DatePlace::Start ? DatedAtStartOf(m, name, folded, originals, shape)
                                                    : DatedAtEndOf(m, name, folded, originals, shape, matches, names);
    }
    return earlier;
}

std::vector<bool> EarlierCopiesInSelection(const std::vector<WildcardMatch>& items, const DatingRule& rule,
                                           const DateContext& ctx, const FileNames& names)
{
    // A copy is a generation only of an item beside it.
    std::map<std::string, std::vector<std::size_t>> byFolder;   // folded folder -> items, in order
    for (std::size_t i = 0; i < items.size(); ++i)
        byFolder[names.Folded(ExtractFilePath(items[i].path))].push_back(i);
    std::vector<bool> leftOut(items.size(), false);
    for (const auto& [folder, group] : byFolder) {
        std::vector<WildcardMatch> beside;
        for (const std::size_t i : group)
            beside.push_back(items[i]);
        const std::vector<bool> earlier = EarlierGenerations(beside, rule, ctx, names);
        const bool besideAnOriginal = !rule.dateFolder || std::find(earlier.begin(), earlier.end(), false) != earlier.end();
        for (std::size_t k = 0; k < group.size(); ++k)
            leftOut[group[k]] = earlier[k] && besideAnOriginal;
    }
    return leftOut;
}
