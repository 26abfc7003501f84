#pragma once
#include "ProfileService.h"

// The Windows profile service through its A functions.
class WinProfileService final : public ProfileService {
public:
    std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t bufferSize) override;
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
};
