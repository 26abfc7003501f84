#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text without the blanks and tabs around it, which the service drops
// around a line, a key and a value.
std::string_view Trimmed(std::string_view text);

// A value as the profile service reads it back: the blanks around it and
// one pair of enclosing quotes dropped.
std::string ValueAsRead(std::string_view stored);

// One line of a section as the service lists it, "key=value": the key and
// the value as a read of that key gives it. Nothing for a comment line (";"
// first) or a line without "=", which no read of a key finds.
std::optional<std::pair<std::string, std::string>> EntryOfLine(std::string_view line);

// The keys of one section, read with one request, answering as a read of
// each key would: the first line of a key counts, in any case of its
// letters.
class ProfileSection {
public:
    // Whether two keys are the same to the service.
    using SameKey = std::function<bool(std::string_view, std::string_view)>;
    // Without a rule of its own, keys that differ only in the case of ASCII
    // letters are the same.
    explicit ProfileSection(SameKey sameKey = {});

    void Add(std::string key, std::string value);
    // The value of the key's first line; nothing when the section has none.
    const std::string* Find(std::string_view key) const;

private:
    SameKey sameKey_;
    std::vector<std::pair<std::string, std::string>> entries_;
};
