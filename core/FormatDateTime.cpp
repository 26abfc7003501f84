#include "FormatDateTime.h"

#include "AsciiCase.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

int DayOfWeek(const DateTime& t)
{
    // Days since 1970-01-01 in the proleptic Gregorian calendar, counting
    // years from March so that the leap day comes last.
    // All in 64 bits: the clock seam may hand over any int in any field.
    const long long month = t.month;
    const long long y = static_cast<long long>(t.year) - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = (month + 9) % 12;
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + static_cast<long long>(t.day) - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long days = era * 146097 + dayOfEra - 719468;
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

namespace {

// A date outside the tables names nothing rather than reading past them.
template <std::size_t N>
const std::string& NameAt(const std::array<std::string, N>& names, int oneBased)
{
    static const std::string none;
    return oneBased >= 1 && oneBased <= static_cast<int>(N) ? names[oneBased - 1] : none;
}

void AppendNumber(std::string& out, int value, std::size_t digits)
{
    const std::string text = std::to_string(value);
    if (text.size() < digits)
        out.append(digits - text.size(), '0');
    out += text;
}

// Case-insensitive for ASCII only, as the pattern keywords are.
bool StartsWithNoCase(const std::string& s, std::size_t pos, std::string_view word)
{
    return StartsWithIgnoringAsciiCase(std::string_view(s).substr(pos), word);
}

bool IsAmPmAt(const std::string& s, std::size_t pos)
{
    return StartsWithNoCase(s, pos, "am/pm") || StartsWithNoCase(s, pos, "a/p") || StartsWithNoCase(s, pos, "ampm");
}

// The eras are oldest first, so the last one already begun is the current one.
const Era* EraOf(const DateTime& t, const std::vector<Era>& eras)
{
    const Era* current = nullptr;
    for (const Era& era : eras) {
        const bool begun = era.startYear != t.year    ? era.startYear < t.year
                           : era.startMonth != t.month ? era.startMonth < t.month
                                                       : era.startDay <= t.day;
        if (begun)
            current = &era;
    }
    return current;
}

class Formatter {
public:
    Formatter(const DateTime& t, const FormatSettings& fs, std::vector<DateElement>* elements)
        : t_(t), fs_(fs), elements_(elements)
    {
    }

    void Append(const std::string& f);
    std::string Result() { return std::move(out_); }

private:
    bool TwelveHourAhead(const std::string& f, std::size_t pos) const;
    void Text(std::string_view text);
    // A number of at least digits digits, at most widest for any moment.
    void Number(int value, std::size_t digits, std::size_t widest);
    // One of the names that the element can give.
    template <typename Names>
    void Name(std::string_view chosen, const Names& names);

    const DateTime& t_;
    const FormatSettings& fs_;
    std::vector<DateElement>* elements_;
    std::string out_;
    int level_ = 0;
};

void Formatter::Text(std::string_view text)
{
    out_ += text;
    if (elements_ && !text.empty()) {
        if (!elements_->empty() && elements_->back().kind == DateElement::Kind::Text)
            elements_->back().text += text;
        else
            elements_->push_back(DateElement{DateElement::Kind::Text, std::string(text)});
    }
}

void Formatter::Number(int value, std::size_t digits, std::size_t widest)
{
    const std::size_t start = out_.size();
    AppendNumber(out_, value, digits);
    if (elements_)
        elements_->push_back(
            DateElement{DateElement::Kind::Number, out_.substr(start), digits, std::max(digits, widest)});
}

template <typename Names>
void Formatter::Name(std::string_view chosen, const Names& names)
{
    out_ += chosen;
    if (elements_) {
        DateElement element{DateElement::Kind::Name, std::string(chosen)};
        element.names.assign(std::begin(names), std::end(names));
        elements_->push_back(std::move(element));
    }
}

// An hour uses the 12-hour clock when the next am/pm element comes before the
// next hour. Quoted text is passed over as the formatter reads it: each kind
// of quote is closed only by its own kind, and nothing inside counts.
bool Formatter::TwelveHourAhead(const std::string& f, std::size_t pos) const
{
    while (pos < f.size()) {
        const char c = f[pos];
        if (c == 'h' || c == 'H')
            return false;
        if (c == 'a' || c == 'A')
            return IsAmPmAt(f, pos);
        ++pos;
        if (c == '\'' || c == '"') {
            while (pos < f.size() && f[pos] != c)
                ++pos;
            if (pos < f.size())
                ++pos;
        }
    }
    return false;
}

void Formatter::Append(const std::string& f)
{
    // Like the class library, a format named inside a format is expanded, but
    // one named inside that is not, so settings that refer to each other end.
    if (level_ >= 2)
        return;
    ++level_;

    char lastToken = ' ';
    bool twelveHour = false;
    std::size_t i = 0;
    while (i < f.size()) {
        const char starter = f[i];
        ++i;

        char token = AsciiUpper(starter);
        if (token >= 'A' && token <= 'Z') {
            // "m" straight after an hour means minutes.
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        auto takeCount = [&] {
            const std::size_t first = i;
            while (i < f.size() && f[i] == starter)
                ++i;
            return i - first + 1;
        };

        switch (token) {
        case 'Y':
            if (takeCount() <= 2)
                Number(t_.year % 100, 2, 2);
            else
                Number(t_.year, 4, 4);
            break;
        case 'G': {
            const std::size_t count = takeCount();
            // "g" gives an era's first character, "gg" its whole name.
            auto shown = [count](const std::string& name) {
                return name.substr(0, count == 1 && !name.empty() ? Utf8CharLength(name, 0) : name.size());
            };
            std::vector<std::string> names;
            for (const Era& era : fs_.eras)
                names.push_back(shown(era.name));
            // A day before the first era (or a calendar of none) has no name.
            if (!EraOf(DateTime{1, 1, 1}, fs_.eras))
                names.emplace_back();
            const Era* era = EraOf(t_, fs_.eras);
            Name(era ? shown(era->name) : std::string(), names);
            break;
        }
        case 'E': {
            const std::size_t digits = takeCount() == 1 ? 1 : 2;
            const Era* era = EraOf(t_, fs_.eras);
            // Outside the eras the year itself: either may have four digits.
            Number(era ? t_.year - era->startYear + 1 : t_.year, digits, 4);
            break;
        }
        case 'M': {
            const std::size_t count = takeCount();
            if (count <= 2)
                Number(t_.month, count, 2);
            else {
                const auto& names = count == 3 ? fs_.shortMonthNames : fs_.longMonthNames;
                Name(NameAt(names, t_.month), names);
            }
            break;
        }
        case 'N':
            Number(t_.minute, std::min<std::size_t>(takeCount(), 2), 2);
            break;
        case 'D': {
            const std::size_t count = takeCount();
            if (count <= 2)
                Number(t_.day, count, 2);
            else if (count == 3)
                Name(NameAt(fs_.shortDayNames, DayOfWeek(t_)), fs_.shortDayNames);
            else if (count == 4)
                Name(NameAt(fs_.longDayNames, DayOfWeek(t_)), fs_.longDayNames);
            else
                Append(count == 5 ? fs_.shortDateFormat : fs_.longDateFormat);
            break;
        }
        case 'H': {
            const std::size_t digits = std::min<std::size_t>(takeCount(), 2);
            if (TwelveHourAhead(f, i))
                twelveHour = true;
            int hour = t_.hour;
            if (twelveHour)
                hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
            Number(hour, digits, 2);
            break;
        }
        case 'S':
            Number(t_.second, std::min<std::size_t>(takeCount(), 2), 2);
            break;
        case 'Z':
            Number(t_.millisecond, std::min<std::size_t>(takeCount(), 3), 3);
            break;
        case 'T':
            Append(takeCount() == 1 ? fs_.shortTimeFormat : fs_.longTimeFormat);
            break;
        case 'C':
            takeCount();
            Append(fs_.shortDateFormat);
            if (t_.hour != 0 || t_.minute != 0 || t_.second != 0 || t_.millisecond != 0) {
                Text(" ");
                Append(fs_.longTimeFormat);
            }
            break;
        case 'A': {
            // Only the keyword itself is consumed: "aa" is two literal a's.
            const std::size_t at = i - 1;
            const bool pm = t_.hour >= 12;
            if (StartsWithNoCase(f, at, "am/pm")) {
                Name(std::string_view(f).substr(at + (pm ? 3 : 0), 2),
                     std::array{f.substr(at, 2), f.substr(at + 3, 2)});
                i = at + 5;
                twelveHour = true;
            } else if (StartsWithNoCase(f, at, "a/p")) {
                Name(std::string_view(f).substr(at + (pm ? 2 : 0), 1),
                     std::array{f.substr(at, 1), f.substr(at + 2, 1)});
                i = at + 3;
                twelveHour = true;
            } else if (StartsWithNoCase(f, at, "ampm")) {
                Name(pm ? fs_.timePMString : fs_.timeAMString, std::array{fs_.timeAMString, fs_.timePMString});
                i = at + 4;
                twelveHour = true;
            } else if (StartsWithNoCase(f, at, "aaaa")) {
                Name(NameAt(fs_.longDayNames, DayOfWeek(t_)), fs_.longDayNames);
                i = at + 4;
            } else if (StartsWithNoCase(f, at, "aaa")) {
                Name(NameAt(fs_.shortDayNames, DayOfWeek(t_)), fs_.shortDayNames);
                i = at + 3;
            } else {
                Text(std::string_view(&starter, 1));
            }
            break;
        }
        case '/':
            Text(fs_.dateSeparator);
            break;
        case ':':
            Text(fs_.timeSeparator);
            break;
        case '\'':
        case '"': {
            const std::size_t first = i;
            while (i < f.size() && f[i] != starter)
                ++i;
            Text(std::string_view(f).substr(first, i - first));
            if (i < f.size())
                ++i;
            break;
        }
        default:
            Text(std::string_view(&starter, 1));
            break;
        }
    }
    --level_;
}

}  // namespace

std::string FormatDateTime(const std::string& pattern, const DateTime& t, const FormatSettings& fs)
{
    Formatter formatter(t, fs, nullptr);
    formatter.Append(pattern);
    return formatter.Result();
}

std::vector<DateElement> FormatDateElements(const std::string& pattern, const DateTime& t, const FormatSettings& fs)
{
    std::vector<DateElement> elements;
    Formatter formatter(t, fs, &elements);
    formatter.Append(pattern);
    return elements;
}
