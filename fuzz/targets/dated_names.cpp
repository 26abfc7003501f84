// Dated names for any name, pattern and position: stripping never lengthens a
// name, a dated name gains no separator, and both walks agree with a plain
// transcription of their rules.
#include <algorithm>
#include <optional>
#include <string>

#include "DatedNames.h"
#include "FuzzSupport.h"
#include "System.h"

namespace {

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t) : t_(t) {}
    DateTime Now() const override { return t_; }

private:
    DateTime t_;
};

// The reference: the rules word for word, slow and obvious on purpose.
// Positions count from 1; outside the string stands the empty character.
std::optional<unsigned char> CharAt(const std::string& s, long pos)
{
    if (pos < 1 || pos > static_cast<long>(s.size()))
        return std::nullopt;
    return static_cast<unsigned char>(s[pos - 1]);
}

bool IsDigit(std::optional<unsigned char> c) { return c && *c >= 0x30 && *c <= 0x39; }

bool Differ(std::optional<unsigned char> a, std::optional<unsigned char> b)
{
    if (a.has_value() != b.has_value())
        return true;
    return a.has_value() && *a != *b;
}

std::string ReferenceStripLeading(const std::string& s, const std::string& d)
{
    const long n = static_cast<long>(d.size());
    const long L = static_cast<long>(s.size());
    long i = 1, j = 1;
    bool matching = true;
    while (i <= n && j <= L && matching) {
        while (IsDigit(CharAt(d, i))) i = i + 1;
        while (IsDigit(CharAt(s, j))) j = j + 1;
        if (Differ(CharAt(d, i), CharAt(s, j)) && i <= n && j <= L) matching = false;
        if (i <= n) { i = i + 1; j = j + 1; }
    }
    if (!matching) return s;
    std::string rest;
    for (long k = j; k <= L; ++k) rest += s[k - 1];
    return rest;
}

std::string ReferenceStripTrailing(const std::string& s, const std::string& d)
{
    const long n = static_cast<long>(d.size());
    const long L = static_cast<long>(s.size());
    long i = n, j = L;
    bool matching = true;
    while (i >= 1 && j >= 1 && matching) {
        while (IsDigit(CharAt(d, i))) i = i - 1;
        while (IsDigit(CharAt(s, j))) j = j - 1;
        if (Differ(CharAt(d, i), CharAt(s, j)) && i >= 1 && j >= 1) matching = false;
        if (i >= 1) { i = i - 1; j = j - 1; }
    }
    if (!matching) return s;
    std::string kept;
    for (long k = 1; k <= j; ++k) kept += s[k - 1];
    return kept;
}

std::string Reversed(std::string s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

bool Holds(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// The name after the last separator, split at its last dot.
void ReferenceSplit(const std::string& path, std::string& base, std::string& ext)
{
    const std::size_t sep = path.find_last_of("\\:");
    const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
    const std::size_t dot = name.rfind('.');
    base = dot == std::string::npos ? name : name.substr(0, dot);
    ext = dot == std::string::npos ? std::string() : name.substr(dot);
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
    const std::string dated = MakeDatedName(path, pattern, position, ctx);

    // Any string serves as a base name, the whole path included.
    const std::string leading = StripLeadingDate(path, pattern, ctx);
    const std::string trailing = StripTrailingDate(path, pattern, ctx);
    FUZZ_CHECK(leading.size() <= path.size());
    FUZZ_CHECK(trailing.size() <= path.size());
    FUZZ_CHECK(path.compare(path.size() - leading.size(), leading.size(), leading) == 0);
    FUZZ_CHECK(path.compare(0, trailing.size(), trailing) == 0);
    FUZZ_CHECK(leading == ReferenceStripLeading(path, d));
    FUZZ_CHECK(trailing == ReferenceStripTrailing(path, d));
    // Each walk is the other's mirror image.
    FUZZ_CHECK(trailing == Reversed(ReferenceStripLeading(Reversed(path), Reversed(d))));
    FUZZ_CHECK(StripDate(path, pattern, position, ctx) == (position == 0 ? leading : trailing));

    std::string base, ext;
    ReferenceSplit(path, base, ext);
    const std::string name = base + ext;
    for (char separator : {'\\', ':'})
        FUZZ_CHECK(!Holds(dated, separator) || Holds(name, separator) || Holds(d, separator));
    const std::string stripped = position == 0 ? ReferenceStripLeading(base, d) : ReferenceStripTrailing(base, d);
    FUZZ_CHECK(dated == (position == 0 ? d + stripped : stripped + d) + ext);
    FUZZ_CHECK(MakeFolderName(pattern, ctx) == d);
    (void)valid;
    return 0;
}
