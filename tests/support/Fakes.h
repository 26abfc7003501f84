#pragma once
// Stand-ins for the machine, so that the core runs the same on any host.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "System.h"
#include "Utf8CodePage.h"

// Shift-JIS lead bytes; text is handed on as it is.
class ShiftJisCodePage final : public CodePage {
public:
    bool IsLeadByte(unsigned char b) const override { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
    std::string ToUtf8(const std::string& ansi) const override { return ansi; }
    // Every character of the code page is one unit; a lone lead byte too.
    std::size_t Utf16Length(const std::string& ansi) const override;
};

// Knows no double-byte characters: every byte is a character of its own.
class SingleByteCodePage final : public CodePage {
public:
    bool IsLeadByte(unsigned char) const override { return false; }
    std::string ToUtf8(const std::string& ansi) const override { return ansi; }
    std::size_t Utf16Length(const std::string& ansi) const override { return ansi.size(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t) : now(t) {}
    DateTime Now() const override { return now; }
    DateTime now;
};

// 14 February 2004, a Saturday, in the middle of the morning.
DateTime Valentine2004();

// English names and the Japanese eras, for tests that need regional data.
FormatSettings TestFormatSettings();
// The same with the era names in UTF-8.
FormatSettings Utf8FormatSettings();

// Folders exist where a test says so; everything the core asks is recorded.
class FakeShell final : public Shell {
public:
    std::set<std::string> folders;
    std::set<std::string> files;
    std::vector<std::string> madeDirectories;
    // folder -> its entries, for the listing of a folder item
    std::map<std::string, std::vector<FolderEntry>> listings;
    std::vector<ShellRequest> requests;
    struct Message { std::string text, caption; unsigned flags; };
    std::vector<Message> messages;
    bool throwOnFileOperation = false;

    std::uint32_t FileAttributes(const std::string& path) override;
    bool MakeDirectory(const std::string& path) override;
    std::vector<FolderEntry> ListFolder(const std::string& path) override;
    int FileOperation(const ShellRequest& request) override;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;
};

// An in-memory profile service that can be told to fail at one key.
class FakeProfileService final : public ProfileService {
public:
    // file -> section -> key -> value; keys kept in the order written.
    std::map<std::string, std::map<std::string, std::vector<std::pair<std::string, std::string>>>> files;
    std::string failAtKey;
    std::vector<std::string> writtenKeys;
    std::vector<std::string> readKeys;

    std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t bufferSize) override;
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
    const std::string* Find(const std::string& file, const std::string& section, const std::string& key) const;
};

// A whole System of fakes, with the clock at Valentine2004().
struct FakeSystem {
    ShiftJisCodePage codePage;
    FixedClock clock{Valentine2004()};
    FormatSettings formatSettings = TestFormatSettings();
    FakeShell shell;
    FakeProfileService profiles;
    System system{{clock, formatSettings, codePage}, shell, profiles, "C:\\Program Files\\Tomelo\\tomelo.exe"};
    // The same machine as the program sees it: UTF-8 texts.
    Utf8CodePage utf8;
    FormatSettings utf8FormatSettings = Utf8FormatSettings();
    System utf8System{{clock, utf8FormatSettings, utf8}, shell, profiles, "C:\\Program Files\\Tomelo\\tomelo.exe"};
};
