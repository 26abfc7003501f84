#include "DatedNames.h"

#include <algorithm>
#include <string_view>

#include "DatePattern.h"
#include "DateShape.h"
#include "FormatDateTime.h"
#include "PathParts.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The date walk, from either end of the name: the date text and the name
// are read side by side, a run of digits in either passed over whole, every
// other byte compared. Where the date text is used up with every byte alike,
// what the walk has read of the name is a date of the same shape, whatever
// its values; the first difference leaves the name whole. Both walks count
// what they have read so far, from their end.
struct DateWalk {
    std::string_view date;
    std::string_view name;
    std::size_t dateRead = 0;
    std::size_t nameRead = 0;

    // Forwards from the start, or backwards from the end.
    char DateAt(bool fromEnd) const { return date[fromEnd ? date.size() - 1 - dateRead : dateRead]; }
    char NameAt(bool fromEnd) const { return name[fromEnd ? name.size() - 1 - nameRead : nameRead]; }

    // How much of the name is a date of the date text's shape; npos where
    // the name is not one.
    std::size_t Run(bool fromEnd)
    {
        while (dateRead < date.size() && nameRead < name.size()) {
            while (dateRead < date.size() && IsDigit(DateAt(fromEnd))) ++dateRead;
            while (nameRead < name.size() && IsDigit(NameAt(fromEnd))) ++nameRead;
            if (dateRead == date.size())
                break;
            if (nameRead < name.size() && DateAt(fromEnd) != NameAt(fromEnd))
                return std::string_view::npos;
            ++dateRead;
            ++nameRead;
        }
        return std::min(nameRead, name.size());
    }
};

std::string WithoutDateRun(std::string name, const std::string& date, bool fromEnd)
{
    DateWalk walk{date, name};
    const std::size_t read = walk.Run(fromEnd);
    if (read == std::string_view::npos)
        return name;
    return fromEnd ? name.substr(0, name.size() - read) : name.substr(read);
}

} // namespace

std::string MakeDateText(std::string pattern, const DateContext& ctx)
{
    return FormatDateTime(PatternInUse(pattern), ctx.clock.Now(), ctx.formatSettings);
}

std::string MakeFolderName(std::string pattern, const DateContext& ctx)
{
    return MakeDateText(std::move(pattern), ctx);
}

std::string MakeDatedName(std::string path, std::string pattern, DatePlace place, const DateContext& ctx)
{
    const std::string ext = ExtractFileExt(path);
    std::string base = ChangeFileExt(ExtractFileName(path), "");
    base = StripDate(base, pattern, place, ctx);
    const std::string date = MakeDateText(pattern, ctx);
    return (place == DatePlace::Start ? date + base : base + date) + ext;
}

std::string StripDate(std::string base, std::string pattern, DatePlace place, const DateContext& ctx)
{
    // A name of a day or a month changes the date text's characters from
    // day to day, so the walk would never find yesterday's date: such a
    // date goes where it has exactly the pattern's shape, the longest.
    if (const DateShape shape(pattern, ctx); shape.HoldsName()) {
        const std::size_t date = place == DatePlace::Start ? shape.LongestAtStart(base) : shape.LongestAtEnd(base);
        if (date == std::string::npos)
            return base;
        return place == DatePlace::Start ? base.substr(date) : base.substr(0, base.size() - date);
    }
    return place == DatePlace::Start ? StripLeadingDate(std::move(base), std::move(pattern), ctx)
                                     : StripTrailingDate(std::move(base), std::move(pattern), ctx);
}

std::string StripLeadingDate(std::string s, std::string pattern, const DateContext& ctx)
{
    return WithoutDateRun(std::move(s), MakeDateText(std::move(pattern), ctx), false);
}

std::string StripTrailingDate(std::string s, std::string pattern, const DateContext& ctx)
{
    return WithoutDateRun(std::move(s), MakeDateText(std::move(pattern), ctx), true);
}
