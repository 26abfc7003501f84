#pragma once
#include <cstddef>
#include <string>
#include "Exception.h"
#include "ProfileService.h"

// The longest value that is read back whole, in bytes of the file's code
// page (the system's ANSI code page): a longer one is cut there.
inline constexpr std::size_t kMaxProfileValueBytes = 2047;

// The error of a profile file that cannot be written: "<file> に書き込めません".
Exception CannotWrite(const std::string& fileUtf8);

// What is stored for value so that the profile service reads value back.
std::string ProfileValue(const std::string& value);
// A boolean as the class library stores it: "1" or "0".
std::string BoolText(bool value);

// The keys of one section of a profile file, read with one request, typed
// as TIniFile reads them one at a time.
class TIniSection {
public:
    explicit TIniSection(ProfileSection keys);

    std::string ReadString(const std::string& key, const std::string& def) const;
    int ReadInteger(const std::string& key, int def) const;
    bool ReadBool(const std::string& key, bool def) const;

private:
    ProfileSection keys_;
};

// The class library's profile file: typed reads and writes of one INI file,
// each handed straight to the profile service. Opening it opens nothing.
class TIniFile {
public:
    TIniFile(std::string fileName, ProfileService& service);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    // The whole section with one request.
    TIniSection ReadSection(const std::string& section) const;

    // Raises Exception "<file> に書き込めません" when the service fails.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string fileName_;
    ProfileService& service_;
};
