#include "Generations.h"

#include <algorithm>
#include <set>
#include <utility>

#include "DatedNames.h"
#include "FormatDateTime.h"
#include "PathParts.h"
#include "Settings.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text as its runs: the characters between digit runs, and the length of
// each digit run, in order; a run of digits is told by an empty text.
struct Piece {
    std::string text;
    std::size_t digits = 0;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Pieces(std::string_view s)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < s.size();) {
        Piece piece;
        const std::size_t start = i;
        if (IsDigit(s[i])) {
            while (i < s.size() && IsDigit(s[i]))
                ++i;
            piece.digits = i - start;
        } else {
            while (i < s.size() && !IsDigit(s[i]))
                ++i;
            piece.text = std::string(s.substr(start, i - start));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool SameSkeleton(const std::vector<Piece>& a, const std::vector<Piece>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || (a[i].digits == 0) != (b[i].digits == 0))
            return false;
    }
    return true;
}

// The same day and time with every element that has no fixed width at one
// digit and at two, in today's half of the day, so that an am/pm marker
// stays as it is.
std::vector<DateTime> ShortAndLong(DateTime t)
{
    const int half = t.hour >= 12 ? 12 : 0;
    DateTime shortest = t;
    shortest.month = shortest.day = 1;
    shortest.hour = half + 1;
    shortest.minute = shortest.second = shortest.millisecond = 1;
    DateTime longest = t;
    longest.month = longest.day = 10;
    longest.hour = half + 10;
    longest.minute = longest.second = 10;
    longest.millisecond = 100;
    return {shortest, longest};
}

} // namespace

bool HasDateShape(std::string_view name, const std::string& pattern, const DateContext& ctx)
{
    const std::string used = pattern.empty() ? "yyyymmdd" : pattern;
    const DateTime now = ctx.clock.Now();
    const std::vector<Piece> today = Pieces(FormatDateTime(used, now, ctx.formatSettings));
    // Each digit run's lengths, from every moment whose text has today's
    // characters between its runs (day and month names change with them).
    std::vector<std::pair<std::size_t, std::size_t>> lengths;
    for (const Piece& piece : today)
        lengths.emplace_back(piece.digits, piece.digits);
    for (const DateTime& t : ShortAndLong(now)) {
        const std::vector<Piece> other = Pieces(FormatDateTime(used, t, ctx.formatSettings));
        if (!SameSkeleton(today, other))
            continue;
        for (std::size_t i = 0; i < other.size(); ++i) {
            lengths[i].first = std::min(lengths[i].first, other[i].digits);
            lengths[i].second = std::max(lengths[i].second, other[i].digits);
        }
    }
    const std::vector<Piece> candidate = Pieces(name);
    if (today.empty() || !SameSkeleton(today, candidate))
        return false;
    for (std::size_t i = 0; i < candidate.size(); ++i) {
        if (candidate[i].digits < lengths[i].first || candidate[i].digits > lengths[i].second)
            return false;
    }
    return true;
}

bool CarriesDate(const std::string& path, const std::string& pattern, int position, const DateContext& ctx)
{
    const std::string base = ChangeFileExt(ExtractFileName(path), "");
    return StripDate(base, pattern, position, ctx) != base;
}

std::vector<bool> EarlierGenerations(const std::vector<WildcardMatch>& matches, const std::string& pattern,
                                     const DateContext& ctx, const NameLess& less)
{
    std::vector<bool> earlier(matches.size(), false);
    if (HistoryType) {
        for (std::size_t i = 0; i < matches.size(); ++i)
            earlier[i] = matches[i].isFolder && HasDateShape(ExtractFileName(matches[i].path), pattern, ctx);
        return earlier;
    }
    // The dated names that the originals (no date at that end) are given.
    std::set<std::string, NameLess> originals(less);
    std::vector<bool> carries(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        carries[i] = CarriesDate(matches[i].path, pattern, DateAddPosition, ctx);
        if (!carries[i])
            originals.insert(MakeDatedName(matches[i].path, pattern, DateAddPosition, ctx));
    }
    for (std::size_t i = 0; i < matches.size(); ++i)
        earlier[i] = carries[i] && originals.count(MakeDatedName(matches[i].path, pattern, DateAddPosition, ctx)) > 0;
    return earlier;
}
