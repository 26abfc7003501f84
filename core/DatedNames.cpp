#include "DatedNames.h"

#include "DateShape.h"
#include "PathParts.h"
#include "FormatDateTime.h"

namespace {

// The byte at a 1-based position; -1 stands for the empty character outside
// the string, which differs from every byte and is never a digit.
int CharAt(const std::string& s, long pos)
{
    if (pos < 1 || pos > static_cast<long>(s.size()))
        return -1;
    return static_cast<unsigned char>(s[static_cast<size_t>(pos - 1)]);
}

bool IsDigitAt(const std::string& s, long pos)
{
    const int c = CharAt(s, pos);
    return c >= '0' && c <= '9';
}

} // namespace

std::string MakeDateText(std::string pattern, const DateContext& ctx)
{
    if (pattern.empty())
        pattern = kEmptyPatternMeans;
    return FormatDateTime(pattern, ctx.clock.Now(), ctx.formatSettings);
}

std::string MakeFolderName(std::string pattern, const DateContext& ctx)
{
    return MakeDateText(std::move(pattern), ctx);
}

std::string MakeDatedName(std::string path, std::string pattern, int position, const DateContext& ctx)
{
    const std::string ext = ExtractFileExt(path);
    std::string base = ChangeFileExt(ExtractFileName(path), "");
    base = StripDate(base, pattern, position, ctx);
    const std::string date = MakeDateText(pattern, ctx);
    return (position == 0 ? date + base : base + date) + ext;
}

std::string StripDate(std::string base, std::string pattern, int position, const DateContext& ctx)
{
    // A name of a day or a month changes the date text's characters from
    // day to day, so the walk below would never find yesterday's date: such
    // a date goes where it has exactly the pattern's shape, the longest.
    if (const DateShape shape(pattern, ctx); shape.HoldsName()) {
        const std::size_t date = position == 0 ? shape.LongestAtStart(base) : shape.LongestAtEnd(base);
        if (date == std::string::npos)
            return base;
        return position == 0 ? base.substr(date) : base.substr(0, base.size() - date);
    }
    return position == 0 ? StripLeadingDate(std::move(base), std::move(pattern), ctx)
                         : StripTrailingDate(std::move(base), std::move(pattern), ctx);
}

// Only the non-digit bytes of the date text are compared; a digit run of
// either text is passed over whole, so a date of the same shape matches
// whatever its values.
std::string StripLeadingDate(std::string s, std::string pattern, const DateContext& ctx)
{
    const std::string d = MakeDateText(std::move(pattern), ctx);
    const long n = static_cast<long>(d.size());
    const long len = static_cast<long>(s.size());
    long i = 1;
    long j = 1;
    bool matching = true;
    while (i <= n && j <= len && matching) {
        while (IsDigitAt(d, i)) ++i;
        while (IsDigitAt(s, j)) ++j;
        if (CharAt(d, i) != CharAt(s, j) && i <= n && j <= len)
            matching = false;
        if (i <= n) {
            ++i;
            ++j;
        }
    }
    if (!matching)
        return s;
    return j > len ? std::string() : s.substr(static_cast<size_t>(j - 1));
}

std::string StripTrailingDate(std::string s, std::string pattern, const DateContext& ctx)
{
    const std::string d = MakeDateText(std::move(pattern), ctx);
    long i = static_cast<long>(d.size());
    long j = static_cast<long>(s.size());
    bool matching = true;
    while (i >= 1 && j >= 1 && matching) {
        while (IsDigitAt(d, i)) --i;
        while (IsDigitAt(s, j)) --j;
        if (CharAt(d, i) != CharAt(s, j) && i >= 1 && j >= 1)
            matching = false;
        if (i >= 1) {
            --i;
            --j;
        }
    }
    if (!matching)
        return s;
    return j < 1 ? std::string() : s.substr(0, static_cast<size_t>(j));
}
