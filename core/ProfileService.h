#pragma once
#include <string>

// The Windows profile service, one value at a time. Texts are UTF-8; the
// file on disk is in the system's ANSI code page.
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
    // False when the value could not be written.
    virtual bool WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
};
