#include "ProfileText.h"

#include <algorithm>
#include <optional>

#include "AsciiCase.h"
#include "Utf8.h"

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The lines without their ends; a closing line end starts no line.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

// The name of the section that a line starts: what stands between its "["
// and its last "]".
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    const std::size_t close = text.rfind(']');
    if (!text.starts_with('[') || close == std::string_view::npos)
        return std::nullopt;
    return Trimmed(text.substr(1, close - 1));
}

// As many whole characters as fit in maxBytes.
std::string CutToBytes(const std::string& value, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < value.size() && end + Utf8CharLength(value, end) <= maxBytes)
        end += Utf8CharLength(value, end);
    return value.substr(0, end);
}

// Where the section's lines are: its heading, and the line after its last.
struct Span {
    std::size_t heading;
    std::size_t end;
};

std::optional<Span> SectionSpan(const std::vector<std::string>& lines, std::string_view section)
{
    std::optional<Span> span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name)
            continue;
        if (span) {
            span->end = i;
            return span;
        }
        if (SameIgnoringAsciiCase(*name, section))
            span = Span{i, lines.size()};
    }
    return span;
}

} // namespace

bool IsUtf8Profile(std::string_view bytes)
{
    if (bytes.starts_with(kMark))
        return true;
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
    return beyondAscii && IsWellFormedUtf8(bytes);
}

std::string Utf8ProfileText(std::string_view bytes)
{
    if (bytes.starts_with(kMark))
        bytes.remove_prefix(kMark.size());
    std::string text;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, pos);
        text += length == 0 ? kReplacement : bytes.substr(pos, length);
        pos += length == 0 ? 1 : length;
    }
    return text;
}

ProfileSection SectionOfText(std::string_view text, std::string_view section, std::size_t maxValueBytes)
{
    ProfileSection keys;
    const std::vector<std::string> lines = Lines(text);
    const auto span = SectionSpan(lines, section);
    if (!span)
        return keys;
    for (std::size_t i = span->heading + 1; i < span->end; ++i) {
        if (auto entry = EntryOfLine(lines[i]))
            keys.Add(std::move(entry->first), CutToBytes(entry->second, maxValueBytes));
    }
    return keys;
}

std::string WithKeys(std::string_view text, std::string_view section, const StoredKeys& keys)
{
    std::vector<std::string> lines = Lines(text);
    Span span = SectionSpan(lines, section).value_or(Span{lines.size(), lines.size() + 1});
    if (span.heading == lines.size())
        lines.push_back("[" + std::string(section) + "]");
    for (const auto& stored : keys) {
        const std::string& key = stored.first;
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(span.heading + 1);
        const auto end = lines.begin() + static_cast<std::ptrdiff_t>(span.end);
        const auto line = std::find_if(first, end, [&](const std::string& l) {
            const auto entry = EntryOfLine(l);
            return entry && SameIgnoringAsciiCase(entry->first, key);
        });
        if (line != end) {
            *line = EntryOfLine(*line)->first + "=" + stored.second;
            continue;
        }
        std::size_t after = span.end;
        while (after > span.heading + 1 && Trimmed(lines[after - 1]).empty())
            --after;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), key + "=" + stored.second);
        ++span.end;
    }
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    return joined;
}
