#include "Generations.h"

#include <map>

#include "DateShape.h"
#include "DatedNames.h"
#include "PathParts.h"
#include "Settings.h"

bool CarriesDate(const std::string& path, const std::string& pattern, int position, const DateContext& ctx)
{
    const std::string base = ChangeFileExt(ExtractFileName(path), "");
    return StripDate(base, pattern, position, ctx) != base;
}

std::vector<bool> EarlierGenerations(const std::vector<WildcardMatch>& matches, const std::string& pattern,
                                     const DateContext& ctx, const FileNames& names)
{
    std::vector<bool> earlier(matches.size(), false);
    const DateShape shape(pattern, ctx);
    if (shape.IsEmpty())
        return earlier;
    if (HistoryType) {
        for (std::size_t i = 0; i < matches.size(); ++i)
            earlier[i] = matches[i].isFolder && shape.Matches(ExtractFileName(matches[i].path));
        return earlier;
    }
    // The originals by what stands beside the date in their dated names:
    // the base name at the start of a name dated at its end, the whole name
    // at the end of one dated at its start.
    const bool atStart = DateAddPosition == 0;
    std::multimap<std::string, std::size_t> originals;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (CarriesDate(matches[i].path, pattern, DateAddPosition, ctx))
            continue;
        const std::string name = ExtractFileName(matches[i].path);
        originals.emplace(names.Folded(atStart ? name : ChangeFileExt(name, "")), i);
    }
    for (std::size_t m = 0; m < matches.size(); ++m) {
        const std::string name = ExtractFileName(matches[m].path);
        // Folded alike byte for byte where folding keeps the length, as it
        // does for every name but a few; else each piece is folded alone.
        const std::string folded = names.Folded(name);
        auto foldedPiece = [&](std::size_t pos, std::size_t count) {
            return folded.size() == name.size() ? folded.substr(pos, count) : names.Folded(name.substr(pos, count));
        };
        // Each place where the date may start: what stands before it (or
        // after it) must be an original's, and the date itself its shape,
        // compared as it is written.
        for (std::size_t k = 0; k <= name.size() && !earlier[m]; ++k) {
            const auto [first, last] =
                originals.equal_range(atStart ? foldedPiece(k, std::string::npos) : foldedPiece(0, k));
            for (auto it = first; it != last && !earlier[m]; ++it) {
                if (it->second == m)
                    continue;
                const std::string_view date = std::string_view(name).substr(atStart ? 0 : k);
                if (atStart) {
                    earlier[m] = shape.Matches(date.substr(0, k));
                    continue;
                }
                const std::string ext = ExtractFileExt(matches[it->second].path);
                earlier[m] = date.size() >= ext.size() &&
                             foldedPiece(name.size() - ext.size(), ext.size()) == names.Folded(ext) &&
                             shape.Matches(date.substr(0, date.size() - ext.size()));
            }
        }
    }
    return earlier;
}
