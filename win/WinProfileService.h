#pragma once
#include "ProfileService.h"

// The Windows profile service through its W functions, so that a settings
// file in a folder of any name is found. The file itself stays in the
// system's ANSI code page, as the service keeps a file without a BOM; the
// whole file is read and replaced through the W file functions.
class WinProfileService final : public ProfileService {
public:
    std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t bufferSize) override;
    ProfileSection GetSection(const std::string& file, const std::string& section, size_t bufferSize) override;
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::optional<std::string> FileBytes(const std::string& file) override;
    std::optional<std::string> InCodePage(const std::string& text) override;
    bool ReplaceWhole(const std::string& file, const std::string& bytes) override;
};
