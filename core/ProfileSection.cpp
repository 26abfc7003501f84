#include "ProfileSection.h"

#include "AsciiCase.h"

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ValueAsRead(std::string_view stored)
{
    std::string_view text = Trimmed(stored);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

std::optional<std::pair<std::string, std::string>> EntryOfLine(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    const auto equals = text.find('=');
    if (text.empty() || text.front() == ';' || equals == std::string_view::npos)
        return std::nullopt;
    return std::pair{std::string(Trimmed(text.substr(0, equals))), ValueAsRead(text.substr(equals + 1))};
}

ProfileSection::ProfileSection(SameKey sameKey)
    : sameKey_(sameKey ? std::move(sameKey) : SameKey(SameIgnoringAsciiCase))
{
}

void ProfileSection::Add(std::string key, std::string value)
{
    entries_.emplace_back(std::move(key), std::move(value));
}

const std::string* ProfileSection::Find(std::string_view key) const
{
    for (const auto& [name, value] : entries_)
        if (sameKey_(name, key))
            return &value;
    return nullptr;
}
