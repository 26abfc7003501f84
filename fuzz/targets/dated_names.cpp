// Dated names for any name, pattern and position. The strip is held against
// a model of the rule, told in terms of its own: a date text that holds a
// name (a day's, a month's, an era's, am/pm) goes where a start or an end of
// the name has exactly its shape, the longest; any other goes by the walk
// (the date text's non-digit bytes compared in order, digit runs passed over
// whole). And against properties that need no model at all.
#include <algorithm>
#include <string>
#include <vector>

#include "DatePattern.h"
#include "DatedNames.h"
#include "FormatDateTime.h"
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

// The shape of a date text is the formatter's list of elements, each with
// what it can give at any moment.
std::vector<DateElement> ElementsOf(const std::string& pattern, const DateTime& now, const FormatSettings& fs)
{
    return FormatDateElements(PatternInUse(pattern), now, fs);
}

bool HoldsName(const std::vector<DateElement>& elements)
{
    return std::any_of(elements.begin(), elements.end(),
                       [](const DateElement& e) { return e.kind == DateElement::Kind::Name; });
}

// The length of the longest start of s that has exactly the shape, or npos.
// Unlike the program's matcher, which tries each way in turn, this one
// carries forward every place where the elements so far can end.
std::size_t LongestShapedStart(const std::string& s, const std::vector<DateElement>& elements)
{
    std::vector<bool> at(s.size() + 1, false);
    at[0] = true;
    for (const DateElement& e : elements) {
        std::vector<bool> next(s.size() + 1, false);
        for (std::size_t p = 0; p <= s.size(); ++p) {
            if (!at[p])
                continue;
            const auto word = [&](const std::string& w) {
                if (s.compare(p, w.size(), w) == 0)
                    next[p + w.size()] = true;
            };
            switch (e.kind) {
            case DateElement::Kind::Text:
                word(e.text);
                break;
            case DateElement::Kind::Name:
                std::for_each(e.names.begin(), e.names.end(), word);
                break;
            case DateElement::Kind::Number:
                for (std::size_t k = 0; k <= e.mostDigits && p + k <= s.size(); ++k) {
                    if (k > 0 && !IsDigit(s[p + k - 1]))
                        break;
                    if (k >= e.fewestDigits)
                        next[p + k] = true;
                }
                break;
            }
        }
        at = std::move(next);
    }
    for (std::size_t p = s.size() + 1; p-- > 0;)
        if (at[p])
            return p;
    return std::string::npos;
}

// The end is the start of the mirrored name, of the mirrored shape.
std::vector<DateElement> Mirrored(std::vector<DateElement> elements)
{
    std::reverse(elements.begin(), elements.end());
    for (DateElement& e : elements) {
        e.text = Reversed(e.text);
        for (std::string& n : e.names)
            n = Reversed(n);
    }
    return elements;
}

std::string ModelStripShapedStart(const std::string& name, const std::vector<DateElement>& elements)
{
    const std::size_t date = LongestShapedStart(name, elements);
    return date == std::string::npos ? name : name.substr(date);
}

// The rule: a named date by its exact shape, any other by the walk.
std::string ModelStrip(const std::string& name, const std::string& d, const std::vector<DateElement>& elements,
                       bool atStart)
{
    if (HoldsName(elements))
        return atStart ? ModelStripShapedStart(name, elements)
                       : Reversed(ModelStripShapedStart(Reversed(name), Mirrored(elements)));
    return atStart ? ModelStripStart(name, d) : ModelStripEnd(name, d);
}

// The day before, at the same time of day; false on the first day of all.
bool DayBefore(DateTime t, DateTime& before)
{
    if (--t.day < 1) {
        if (--t.month < 1) {
            t.month = 12;
            --t.year;
        }
        if (t.year < 1)
            return false;
        t.day = fuzz::DaysInMonth(t.year, t.month);
    }
    before = t;
    return true;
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

// The date text itself, set at an end of any text, is what the walk takes,
// unless its digits run on into the text.
void CheckOwnDateIsTaken(const std::string& rest, const std::string& pattern, const std::string& d,
                         const DateContext& ctx)
{
    if (d.empty() || !IsDigit(d.back()) || rest.empty() || !IsDigit(rest.front()))
        FUZZ_CHECK(StripLeadingDate(d + rest, pattern, ctx) == rest);
    if (d.empty() || !IsDigit(d.front()) || rest.empty() || !IsDigit(rest.back()))
        FUZZ_CHECK(StripTrailingDate(rest + d, pattern, ctx) == rest);
}

// What the strip is for: a date text of the pattern, today's or another
// day's at the same time, set at an end of any text, goes whole (with more
// of the text where that still has the date's shape, as a digit run that
// runs on).
void CheckDateIsReplaced(const std::string& rest, const std::string& pattern, const std::string& date,
                         const DateContext& ctx)
{
    FUZZ_CHECK(EndsWith(rest, StripDate(date + rest, pattern, DatePlace::Start, ctx)));
    FUZZ_CHECK(StartsWith(rest, StripDate(rest + date, pattern, DatePlace::End, ctx)));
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
    const std::vector<DateElement> elements = ElementsOf(pattern, clock.Now(), fs);

    // Any string serves as a base name, the whole path included.
    CheckStrips(path, pattern, d, ctx);
    CheckOwnDateIsTaken(path, pattern, d, ctx);
    FUZZ_CHECK(StripDate(path, pattern, DatePlaceOf(position), ctx) == ModelStrip(path, d, elements, position == 0));
    if (valid) {
        CheckDateIsReplaced(path, pattern, d, ctx);
        if (DateTime before; DayBefore(clock.Now(), before)) {
            const FixedClock yesterday(before);
            CheckDateIsReplaced(path, pattern, MakeDateText(pattern, DateContext{yesterday, fs}), ctx);
        }
    }

    const std::string dated = MakeDatedName(path, pattern, DatePlaceOf(position), ctx);
    std::string base, ext;
    SplitName(path, base, ext);
    // The date text opens the dated name, or stands just before its extension.
    if (position == 0)
        FUZZ_CHECK(StartsWith(dated, d) && EndsWith(dated, ext));
    else
        FUZZ_CHECK(EndsWith(dated, d + ext));
    const std::string kept = ModelStrip(base, d, elements, position == 0);
    FUZZ_CHECK(dated == (position == 0 ? d + kept : kept + d) + ext);
    // A dated name gains no separator that neither the name nor the date had.
    for (char separator : {'\\', ':'})
        FUZZ_CHECK(!Holds(dated, separator) || Holds(base + ext, separator) || Holds(d, separator));
    return 0;
}
