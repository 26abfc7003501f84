#pragma once
#include <optional>
#include <string>

#include "ProfileSection.h"

// The Windows profile service, a value or a section at a time, and the
// settings file as a whole. Texts are UTF-8; the file on disk is in the
// system's ANSI code page.
class ProfileService {
public:
    virtual ~ProfileService() = default;
    // The value of key, blanks and one pair of quotes dropped, cut to fit an
    // ANSI buffer of bufferSize bytes with its terminating zero (a
    // double-byte character is never cut in two); def when the key or the
    // file is missing.
    virtual std::string GetString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& def,
                                  size_t bufferSize) = 0;
    // The keys of the section with one request, each value as GetString
    // gives it; none when the file or the section is missing.
    virtual ProfileSection GetSection(const std::string& file, const std::string& section, size_t bufferSize) = 0;
    // False when the value could not be written.
    virtual bool WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;

    // The file's bytes as they are on disk; nothing when it cannot be read,
    // a missing file among them.
    virtual std::optional<std::string> FileBytes(const std::string& file) = 0;
    // The text in the code page, exactly (never a best fit); nothing when a
    // character cannot be held.
    virtual std::optional<std::string> InCodePage(const std::string& text) = 0;
    // Puts bytes in the file's place in one step (written whole beside it,
    // then replacing it); false, with the file as it was, when that fails.
    virtual bool ReplaceWhole(const std::string& file, const std::string& bytes) = 0;
};
