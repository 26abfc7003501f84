#include "DateShape.h"

#include "DatePattern.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

DateShape::DateShape(const std::string& pattern, const DateContext& ctx)
    : elements_(
          FormatDateElements(PatternInUse(pattern), ctx.clock.Now(), ctx.formatSettings))
{
}

bool DateShape::Matches(std::string_view text) const
{
    return MatchesFrom(0, text);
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
    for (std::size_t length = s.size() + 1; length-- > 0;)
        if (Matches(s.substr(0, length)))
            return length;
    return std::string_view::npos;
}

std::size_t DateShape::LongestAtEnd(std::string_view s) const
{
    for (std::size_t start = 0; start <= s.size(); ++start)
        if (Matches(s.substr(start)))
            return s.size() - start;
    return std::string_view::npos;
}

// Elements are few and short: trying each way a number's digits or a name
// can fall ends quickly.
bool DateShape::MatchesFrom(std::size_t element, std::string_view rest) const
{
    if (element == elements_.size())
        return rest.empty();
    const DateElement& e = elements_[element];
    switch (e.kind) {
    case DateElement::Kind::Text:
        return rest.starts_with(e.text) && MatchesFrom(element + 1, rest.substr(e.text.size()));
    case DateElement::Kind::Number:
        for (std::size_t digits = 0; digits <= e.mostDigits && digits <= rest.size(); ++digits) {
            if (digits > 0 && !IsDigit(rest[digits - 1]))
                return false;
            if (digits >= e.fewestDigits && MatchesFrom(element + 1, rest.substr(digits)))
                return true;
        }
        return false;
    case DateElement::Kind::Name:
        for (const std::string& name : e.names)
            if (rest.starts_with(name) && MatchesFrom(element + 1, rest.substr(name.size())))
                return true;
        return false;
    }
    return false;
}
