// The date formatter: any pattern with any field values ends with a bounded
// text; for a real date, UTF-8 in gives UTF-8 out, the date numbers are exact
// and each element's text is one its shape allows.
#include <algorithm>
#include <string>

#include "FormatDateTime.h"
#include "FuzzSupport.h"

namespace {

std::string Padded(long long value, std::size_t digits)
{
    std::string s = std::to_string(value);
    return std::string(digits > s.size() ? digits - s.size() : 0, '0') + s;
}

// The longest text one pattern byte can give: a named format, expanded once
// more inside, with every element at its widest (a number of 11 characters).
std::size_t WidestPerPatternByte(const FormatSettings& fs)
{
    std::size_t piece = 11;
    auto widen = [&](const std::string& s) { piece = std::max(piece, s.size()); };
    for (const auto& s : fs.shortMonthNames) widen(s);
    for (const auto& s : fs.longMonthNames) widen(s);
    for (const auto& s : fs.shortDayNames) widen(s);
    for (const auto& s : fs.longDayNames) widen(s);
    for (const auto& e : fs.eras) widen(e.name);
    widen(fs.timeAMString);
    widen(fs.timePMString);
    std::size_t formats = 0;
    for (const auto* f : {&fs.shortDateFormat, &fs.longDateFormat, &fs.shortTimeFormat, &fs.longTimeFormat})
        formats = std::max(formats, f->size());
    return 2 * (formats * (formats + 1) * piece) + piece + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FormatSettings fs = fuzz::TestFormatSettings();
    static const std::size_t widest = WidestPerPatternByte(fs);

    fuzz::Input in(data, size);
    bool valid = false;
    const DateTime t = fuzz::SomeDate(in, valid);
    const std::string pattern = in.Rest();

    const std::string text = FormatDateTime(pattern, t, fs);
    FUZZ_CHECK(text.size() <= (pattern.size() + 1) * widest);
    if (!valid)
        return 0;

    // Element by element, the text is what the shape of a date text says
    // each element can give at any moment: a dated name is found by it.
    std::string joined;
    for (const DateElement& e : FormatDateElements(pattern, t, fs)) {
        joined += e.text;
        if (e.kind == DateElement::Kind::Number) {
            FUZZ_CHECK(e.text.size() >= e.fewestDigits && e.text.size() <= e.mostDigits);
            FUZZ_CHECK(std::all_of(e.text.begin(), e.text.end(), [](char c) { return c >= '0' && c <= '9'; }));
        } else if (e.kind == DateElement::Kind::Name) {
            FUZZ_CHECK(std::find(e.names.begin(), e.names.end(), e.text) != e.names.end());
        }
    }
    FUZZ_CHECK(joined == text);

    if (fuzz::IsWellFormedUtf8(pattern))
        FUZZ_CHECK(fuzz::IsWellFormedUtf8(text));
    FUZZ_CHECK(FormatDateTime("yyyy", t, fs) == Padded(t.year, 4));
    FUZZ_CHECK(FormatDateTime("yy", t, fs) == Padded(t.year % 100, 2));
    FUZZ_CHECK(FormatDateTime("mm", t, fs) == Padded(t.month, 2));
    FUZZ_CHECK(FormatDateTime("dd", t, fs) == Padded(t.day, 2));
    // The same numbers inside any literal text that holds no letter or quote.
    std::string literal;
    for (char c : pattern)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '"' && c != '\'' && c != '/' && c != ':')
            literal += c;
    FUZZ_CHECK(FormatDateTime(literal + "yyyy" + literal + "mm" + literal + "dd" + literal, t, fs) ==
               literal + Padded(t.year, 4) + literal + Padded(t.month, 2) + literal + Padded(t.day, 2) + literal);
    return 0;
}
