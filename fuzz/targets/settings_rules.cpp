// The settings file's integer and boolean rules and StrToIntDef, each against
// a small reference; and what is written reads back as it was.
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "ProfileText.h"
#include "Quiet.h"
#include "Settings.h"
#include "StrToInt.h"
#include "Utf8.h"

namespace {

// The reference integer parser: blanks, a sign, then decimal digits in the
// signed 32-bit range or one to eight hex digits after "$" as a bit pattern.
int ReferenceStrToIntDef(const std::string& text, int def)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return def;
    std::string s = text.substr(start);
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    if (!s.empty() && s[0] == '$') {
        const std::string hex = s.substr(1);
        if (hex.empty() || hex.size() > 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return def;
        std::uint32_t bits = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        return static_cast<int>(negative ? 0u - bits : bits);
    }
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        return def;
    const std::size_t nonZero = s.find_first_not_of('0');
    const std::string digits = nonZero == std::string::npos ? "0" : s.substr(nonZero);
    if (digits.size() > 10)
        return def;
    const long long value = std::stoll(digits) * (negative ? -1 : 1);
    if (value < INT32_MIN || value > INT32_MAX)
        return def;
    return static_cast<int>(value);
}

int ReferenceIntegerRule(std::string value, int def)
{
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        value = "$" + value.substr(2);
    return ReferenceStrToIntDef(value, def);
}

// A profile file in memory that reads values back as the system's does:
// blanks around a value and one pair of enclosing quotes are dropped. With
// bytes it is a whole file, of a code page that holds every text.
class MemoryProfiles final : public ProfileService {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> bytes;

    std::string GetString(const std::string&, const std::string&, const std::string& key, const std::string& def,
                          std::size_t bufferSize) override
    {
        const auto it = values.find(key);
        if (it == values.end())
            return def.substr(0, bufferSize - 1);
        std::string text = it->second;
        const std::size_t first = text.find_first_not_of(" \t");
        text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
        if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
            text = text.substr(1, text.size() - 2);
        return text.substr(0, bufferSize - 1);
    }
    // As the service lists the section: a line per key, parsed as a read
    // of the section parses it.
    ProfileSection GetSection(const std::string&, const std::string& section, std::size_t bufferSize) override
    {
        if (bytes)
            return SectionOfText(*bytes, section, bufferSize - 1);
        ProfileSection keys;
        for (const auto& [key, value] : values)
            if (auto entry = EntryOfLine(key + "=" + value))
                keys.Add(entry->first, entry->second.substr(0, bufferSize - 1));
        return keys;
    }
    bool WriteString(const std::string&, const std::string&, const std::string& key, const std::string& value) override
    {
        values[key] = value;
        return true;
    }
    std::optional<std::string> FileBytes(const std::string&) override { return bytes; }
    std::optional<std::string> InCodePage(const std::string& text) override { return text; }
    bool ReplaceWhole(const std::string&, const std::string& whole) override
    {
        bytes = whole;
        return true;
    }
};

class NoClock final : public Clock {
public:
    DateTime Now() const override { return {}; }
};

const char* const kKeys[] = {"HistoryType", "DateAddPosition", "DateFormat", "AskOverWrite",
                             "NormalPosTop",  "NormalPosLeft",   "StayOnTop",  "DateSource"};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FormatSettings fs;
    static const NoClock clock;
    static fuzz::NoFiles files;
    static fuzz::NoCopier copier;
    static fuzz::NoReporter reporter;

    fuzz::Input in(data, size);
    const int def = in.Int();
    const std::uint8_t present = in.Byte();
    const std::string text = in.Line();
    FUZZ_CHECK(StrToIntDef(text, def) == ReferenceStrToIntDef(text, def));

    // Each key holds one line of the input, or is missing when its bit is clear.
    MemoryProfiles profiles;
    std::string stored[kKeyCount];
    for (int k = 0; k < kKeyCount; ++k) {
        stored[k] = k == 0 ? text : in.Line();
        if (present & (1u << k))
            profiles.values[kKeys[k]] = stored[k];
    }
    const System sys{{clock, fs}, files, copier, reporter, profiles, "C:\\Tomelo\\tomelo.exe"};
    ResetSettings();
    ReadSettings(sys);

    auto read = [&](int k, const std::string& def) { return profiles.GetString("", "", kKeys[k], def, 2048); };
    FUZZ_CHECK(HistoryType == (ReferenceIntegerRule(read(0, ""), 1) != 0));
    FUZZ_CHECK(DateAddPosition == ReferenceIntegerRule(read(1, ""), 0));
    FUZZ_CHECK(DateFormat == read(2, "yyyy-mm-dd"));
    FUZZ_CHECK(DateFormat.size() <= 2047);
    FUZZ_CHECK(AskOverWrite == (ReferenceIntegerRule(read(3, ""), 1) != 0));
    FUZZ_CHECK(NormalPosTop == ReferenceIntegerRule(read(4, ""), 0));
    FUZZ_CHECK(NormalPosLeft == ReferenceIntegerRule(read(5, ""), 0));
    FUZZ_CHECK(StayOnTop == (ReferenceIntegerRule(read(6, ""), 1) != 0));
    // Only 1 is the item's own time; whatever else stands there is today.
    FUZZ_CHECK(DateSource == (ReferenceIntegerRule(read(7, ""), 0) == 1 ? 1 : 0));

    // What is written is read back, whatever blanks or quotes the pattern holds.
    const bool history = HistoryType, ask = AskOverWrite, top = StayOnTop;
    const int position = DateAddPosition, y = NormalPosTop, x = NormalPosLeft, source = DateSource;
    const std::string format = DateFormat;
    const auto writtenReadsBack = [&](MemoryProfiles& file) {
        const System writer{{clock, fs}, files, copier, reporter, file, sys.exeName};
        WriteSettings(writer);
        ResetSettings();
        ReadSettings(writer);
        FUZZ_CHECK(HistoryType == history && AskOverWrite == ask && StayOnTop == top);
        FUZZ_CHECK(DateAddPosition == position && NormalPosTop == y && NormalPosLeft == x);
        FUZZ_CHECK(DateFormat == format && DateSource == source);
    };
    MemoryProfiles file;
    writtenReadsBack(file);

    // A file saved as UTF-8, whatever lines stand around the settings, is
    // written whole and read back. The program's patterns are whole UTF-8.
    if (!IsWellFormedUtf8(format))
        return 0;
    MemoryProfiles saved;
    saved.bytes = "\xEF\xBB\xBF" + in.Line() + "\n" + in.Line() + "\r\n" + in.Rest();
    writtenReadsBack(saved);
    return 0;
}
