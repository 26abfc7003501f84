#include "DateShape.h"

#include "DatePattern.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Hands each place in text where element e can end, when it starts at pos,
// to take.
template <typename Take>
void EachEnd(const DateElement& e, std::string_view text, std::size_t pos, Take take)
{
    const std::string_view rest = text.substr(pos);
    switch (e.kind) {
    case DateElement::Kind::Text:
        if (rest.starts_with(e.text))
            take(pos + e.text.size());
        return;
    case DateElement::Kind::Number:
        for (std::size_t digits = 0; digits <= e.mostDigits && digits <= rest.size(); ++digits) {
            if (digits > 0 && !IsDigit(rest[digits - 1]))
                return;
            if (digits >= e.fewestDigits)
                take(pos + digits);
        }
        return;
    case DateElement::Kind::Name:
        for (const std::string& name : e.names)
            if (rest.starts_with(name))
                take(pos + name.size());
        return;
    }
}

// The mirror: each place where element e can start, when it ends at end.
template <typename Take>
void EachStart(const DateElement& e, std::string_view text, std::size_t end, Take take)
{
    const std::string_view before = text.substr(0, end);
    switch (e.kind) {
    case DateElement::Kind::Text:
        if (before.ends_with(e.text))
            take(end - e.text.size());
        return;
    case DateElement::Kind::Number:
        for (std::size_t digits = 0; digits <= e.mostDigits && digits <= before.size(); ++digits) {
            if (digits > 0 && !IsDigit(before[end - digits]))
                return;
            if (digits >= e.fewestDigits)
                take(end - digits);
        }
        return;
    case DateElement::Kind::Name:
        for (const std::string& name : e.names)
            if (before.ends_with(name))
                take(end - name.size());
        return;
    }
}

} // namespace

DateShape::DateShape(const std::string& pattern, const DateContext& ctx)
    : elements_(
          FormatDateElements(PatternInUse(pattern), ctx.clock.Now(), ctx.formatSettings))
{
}

bool DateShape::Matches(std::string_view text) const
{
    return Ends(text)[text.size()];
}

bool DateShape::HoldsName() const
{
    for (const DateElement& element : elements_)
        if (element.kind == DateElement::Kind::Name)
            return true;
    return false;
}

std::size_t DateShape::LongestAtStart(std::string_view s) const
{
    const std::vector<bool> ends = Ends(s);
    for (std::size_t length = s.size() + 1; length-- > 0;)
        if (ends[length])
            return length;
    return std::string_view::npos;
}

std::size_t DateShape::LongestAtEnd(std::string_view s) const
{
    const std::vector<bool> starts = Starts(s);
    for (std::size_t start = 0; start <= s.size(); ++start)
        if (starts[start])
            return s.size() - start;
    return std::string_view::npos;
}

// Element by element, every place the elements so far can reach: each
// place is taken once, so however the digits of numbers side by side could
// fall, the work grows with the elements times the text, never beyond.
std::vector<bool> DateShape::Ends(std::string_view s) const
{
    std::vector<bool> reached(s.size() + 1, false);
    reached[0] = true;
    for (const DateElement& e : elements_) {
        std::vector<bool> next(s.size() + 1, false);
        bool any = false;
        for (std::size_t pos = 0; pos <= s.size(); ++pos)
            if (reached[pos])
                EachEnd(e, s, pos, [&](std::size_t end) { next[end] = any = true; });
        reached = std::move(next);
        // Most texts part from the shape early: nothing is left to walk.
        if (!any)
            break;
    }
    return reached;
}

// The same from the end: the places from which the elements left finish
// at the text's end.
std::vector<bool> DateShape::Starts(std::string_view s) const
{
    std::vector<bool> finishing(s.size() + 1, false);
    finishing[s.size()] = true;
    for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
        std::vector<bool> before(s.size() + 1, false);
        bool any = false;
        for (std::size_t end = 0; end <= s.size(); ++end)
            if (finishing[end])
                EachStart(*e, s, end, [&](std::size_t start) { before[start] = any = true; });
        finishing = std::move(before);
        if (!any)
            break;
    }
    return finishing;
}
