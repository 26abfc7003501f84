// Dated names for any name, pattern and position. The strip is held against
// a model of what the walk amounts to, told in terms of its own (the date
// text's non-digit bytes compared in order, digit runs passed over whole),
// and against properties that need no model at all.
#include <algorithm>
#include <string>

#include "DatedNames.h"
#include "FuzzSupport.h"
#include "System.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first index at or after p that is not a digit of s.
std::size_t PastDigits(const std::string& s, std::size_t p)
{
    while (p < s.size() && IsDigit(s[p]))
        ++p;
    return p;
}

// What is left of name once a date of the shape of date text d is taken from
// its start. Only d's non-digit bytes count, one after the other; before
// each, a digit run of the name is passed over whatever d has there.
std::string ModelStripStart(const std::string& name, const std::string& d)
{
    std::size_t p = 0;
    for (char c : d) {
        if (IsDigit(c))
            continue;
        p = PastDigits(name, p);
        if (p == name.size())
            return {};   // the name ran out first: all of it was date
        if (name[p] != c)
            return name;   // a byte the date does not have: no date here
        ++p;
    }
    // A date that ends in digits takes the name's digits at that place too.
    if (!d.empty() && IsDigit(d.back()))
        p = PastDigits(name, p);
    return name.substr(p);
}

std::string Reversed(std::string s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

// The end is the start seen in a mirror.
std::string ModelStripEnd(const std::string& name, const std::string& d)
{
    return Reversed(ModelStripStart(Reversed(name), Reversed(d)));
}

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool Holds(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// The date text's first and last bytes that are not digits, or none.
std::string FirstNonDigit(const std::string& d)
{
    const auto it = std::find_if(d.begin(), d.end(), [](char c) { return !IsDigit(c); });
    return it == d.end() ? std::string() : std::string(1, *it);
}
std::string LastNonDigit(const std::string& d) { return FirstNonDigit(Reversed(d)); }

// The name is what follows the last "\" or ":"; its extension runs from its
// last dot.
void SplitName(const std::string& path, std::string& base, std::string& ext)
{
    const std::size_t sep = path.find_last_of("\\:");
    const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
    const std::size_t dot = name.rfind('.');
    base = dot == std::string::npos ? name : name.substr(0, dot);
    ext = dot == std::string::npos ? std::string() : name.substr(dot);
}

void CheckStrips(const std::string& s, const std::string& pattern, const std::string& d, const DateContext& ctx)
{
    const std::string leading = StripLeadingDate(s, pattern, ctx);
    const std::string trailing = StripTrailingDate(s, pattern, ctx);
    FUZZ_CHECK(leading == ModelStripStart(s, d));
    FUZZ_CHECK(trailing == ModelStripEnd(s, d));

    // What is left is the name's own other end.
    FUZZ_CHECK(EndsWith(s, leading));
    FUZZ_CHECK(StartsWith(s, trailing));

    // A name whose end is neither a digit nor the date's nearest non-digit
    // byte carries no date there.
    if (!s.empty() && !IsDigit(s.front()) && s.substr(0, 1) != FirstNonDigit(d))
        FUZZ_CHECK(leading == s);
    if (!s.empty() && !IsDigit(s.back()) && s.substr(s.size() - 1) != LastNonDigit(d))
        FUZZ_CHECK(trailing == s);
    // An empty date text removes nothing.
    if (d.empty())
        FUZZ_CHECK(leading == s && trailing == s);
}

// The date text itself, set at an end of any text, is what the strip takes,
// unless its digits run on into the text.
void CheckOwnDateIsTaken(const std::string& rest, const std::string& pattern, const std::string& d,
                         const DateContext& ctx)
{
    if (d.empty() || !IsDigit(d.back()) || rest.empty() || !IsDigit(rest.front()))
        FUZZ_CHECK(StripLeadingDate(d + rest, pattern, ctx) == rest);
    if (d.empty() || !IsDigit(d.front()) || rest.empty() || !IsDigit(rest.back()))
        FUZZ_CHECK(StripTrailingDate(rest + d, pattern, ctx) == rest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FormatSettings fs = fuzz::TestFormatSettings();

    fuzz::Input in(data, size);
    const int position = static_cast<std::int8_t>(in.Byte()) % 3;
    bool valid = false;
    const FixedClock clock(fuzz::SomeDate(in, valid));
    const DateContext ctx{clock, fs};
    const std::string path = in.Line();
    const std::string pattern = in.Rest();

    const std::string d = MakeDateText(pattern, ctx);
    FUZZ_CHECK(MakeFolderName(pattern, ctx) == d);

    // Any string serves as a base name, the whole path included.
    CheckStrips(path, pattern, d, ctx);
    CheckOwnDateIsTaken(path, pattern, d, ctx);
    FUZZ_CHECK(StripDate(path, pattern, DatePlaceOf(position), ctx) ==
               (position == 0 ? StripLeadingDate(path, pattern, ctx) : StripTrailingDate(path, pattern, ctx)));

    const std::string dated = MakeDatedName(path, pattern, DatePlaceOf(position), ctx);
    std::string base, ext;
    SplitName(path, base, ext);
    // The date text opens the dated name, or stands just before its extension.
    if (position == 0)
        FUZZ_CHECK(StartsWith(dated, d) && EndsWith(dated, ext));
    else
        FUZZ_CHECK(EndsWith(dated, d + ext));
    FUZZ_CHECK(dated == (position == 0 ? d + ModelStripStart(base, d) : ModelStripEnd(base, d) + d) + ext);
    // A dated name gains no separator that neither the name nor the date had.
    for (char separator : {'\\', ':'})
        FUZZ_CHECK(!Holds(dated, separator) || Holds(base + ext, separator) || Holds(d, separator));
    return 0;
}
