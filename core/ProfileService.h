#pragma once
#include <string>

// The Windows profile service, one value at a time, as the A functions see it.
class ProfileService {
public:
    virtual ~ProfileService() = default;
    // The value of key, blanks and one pair of quotes dropped, cut to fit a
    // buffer of bufferSize bytes with its terminating zero; def when the key
    // or the file is missing.
    virtual std::string GetString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& def,
                                  size_t bufferSize) = 0;
    // False when the value could not be written.
    virtual bool WriteString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
};
