#pragma once
// Stand-ins for the machine, so that the core runs the same on any host.
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DatingRule.h"
#include "FileNames.h"
#include "System.h"

// 14 February 2004, a Saturday, in the middle of the morning.
DateTime Valentine2004();

// English names and the program's Japanese eras, for tests that need
// regional data.
FormatSettings TestFormatSettings();

// A disk in memory: folders and files exist where a test says so, and
// everything the core asks of it is recorded.
class FakeFileSystem final : public FileSystem {
public:
    std::set<std::string> folders;
    std::set<std::string> files;
    std::vector<std::string> madeDirectories;
    // folder -> its entries, for the listing of a folder item
    std::map<std::string, std::vector<FolderEntry>> listings;
    // Every path whose attributes were asked for, and every folder listed.
    std::vector<std::string> queried;
    std::vector<std::string> listed;
    // Folders removed (only while nothing is inside).
    std::vector<std::string> removedFolders;
    // Folders whose entries cannot be read through that path (a link's
    // own path, where an entry on the link denies listing through it).
    std::set<std::string> unreadable;
    // link -> the final path it leads to. A listing or a final path through
    // a link is its target's; the links have no attributes of their own.
    std::map<std::string, std::string> links;
    // path -> its final path, where that is not the path through its links
    // (a mapped drive's share, say).
    std::map<std::string, std::string> finalPaths;
    std::vector<std::string> finalPathsAsked;
    // How many entries the listings have handed over.
    std::size_t entriesHanded = 0;
    // path -> its last-write time in UTC; an item not here has no time that
    // can be read. Local time is UTC and a fixed offset, as a zone without
    // daylight saving has it.
    std::map<std::string, DateTime> writeTimesUtc;
    int utcOffsetMinutes = 0;

    // A link to a folder, listed in its own folder's entries.
    void AddLink(const std::string& link, const std::string& target);
    // The path with every link on the way replaced by where it leads.
    std::string Resolved(const std::string& path) const;

    std::uint32_t FileAttributes(const std::string& path) override;
    bool MakeDirectory(const std::string& path) override;
    bool RemoveEmptyFolder(const std::string& path) override;
    void ListFolder(const std::string& path, const EntryVisitor& visit) override;
    bool CanReadFolder(const std::string& path) override;
    std::string FinalPath(const std::string& path) override;
    std::optional<DateTime> LastWriteTime(const std::string& path) override;
};

// The moment minutes later (earlier when negative), across days, months and
// years.
DateTime AddMinutes(DateTime t, int minutes);

// The shell's copy, recorded; its copies land on a disk where a test says so.
class FakeCopier final : public Copier {
public:
    explicit FakeCopier(FakeFileSystem& disk) : disk_(disk) {}
    std::vector<ShellRequest> requests;
    bool throwOnFileOperation = false;
    // What the shell's copies report, one a request; success when used up.
    std::vector<ShellResult> results;
    // Whether a copy that reports success leaves its copy where it was
    // asked to (otherwise it makes nothing, as Wine does for a source that
    // another program holds open).
    bool copiesLand = false;
    // Called after each copy request: a test changes the disk behind the
    // program's back.
    void (*onRequest)(FakeFileSystem&) = nullptr;

    ShellResult FileOperation(const ShellRequest& request) override;
    void SetDialogOwner(std::uintptr_t window) override { dialogOwner = window; }
    void WhileMeasuring() override { ++measuringCalls; }
    void MeasuringDone() override { ++measuringDone; }
    int measuringCalls = 0;
    int measuringDone = 0;
    std::uintptr_t dialogOwner = 0;

private:
    FakeFileSystem& disk_;
};

// The messages the program shows and the questions it asks, recorded; each
// question takes the next of answers, and いいえ (the default button) once
// they are used up.
class FakeReporter final : public Reporter {
public:
    struct Message { std::string text, caption; unsigned flags; };
    struct Question { std::string text, caption; };
    std::vector<Message> messages;
    std::vector<Question> questions;
    std::deque<bool> answers;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override
    {
        messages.push_back({text, caption, flags});
    }
    bool Ask(const std::string& text, const std::string& caption) override
    {
        questions.push_back({text, caption});
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

// Folders of names that a test lays out; ASCII letters fold to lower case,
// as NTFS would fold them (other characters stay as they are).
class FakeFileNames final : public FileNames {
public:
    // Where a relative path leads; ends in its separator.
    std::string currentFolder = "C:\\cwd\\";
    // folder, with its closing separator -> its entries
    std::map<std::string, std::vector<MatchedEntry>> folders;

    std::string FullPath(const std::string& path) override;
    // "*" any run, "?" one byte, ignoring ASCII case.
    std::vector<MatchedEntry> Matching(const std::string& folder, const std::string& pattern) override;
    std::string Folded(std::string_view name) const override;
    bool DriveExists(char letter) const override { return missingDrives.find(letter) == std::string::npos; }
    bool RunsElevated() const override { return elevated; }
    bool RunsRedirected() const override { return redirected; }
    std::string WindowsFolder() const override { return windowsFolder; }
    // Explorer's order as its natural comparison gives it: runs of digits
    // by their value, ASCII letters ignoring case, every other byte as it is.
    int ExplorerOrder(std::string_view a, std::string_view b) const override;
    std::string missingDrives;   // letters of drives this process does not see
    bool elevated = false;
    bool redirected = false;
    std::string windowsFolder = "C:\\Windows";
    // Where set, a wildcard also matches the files and folders of this disk,
    // so that the copies that land on it are seen by a later search.
    const FakeFileSystem* disk = nullptr;
};

// The fake's code page, a stand-in for Japanese Windows' (932): ASCII, and
// of the rest only 年 月 日 (two bytes each) and the half-width ﾃ ｽ (one
// byte each) as 932 has them. Nothing when a character is not among them.
std::optional<std::string> InFakeCodePage(std::string_view utf8);
// Bytes of that code page as text; a byte or a pair it has no character
// for gives U+FFFD, as a lead byte and the byte after it are one.
std::string FromFakeCodePage(std::string_view bytes);

// An in-memory profile service that can be told to fail at one key.
class FakeProfileService final : public ProfileService {
public:
    // file -> section -> key -> value; keys kept in the order written.
    std::map<std::string, std::map<std::string, std::vector<std::pair<std::string, std::string>>>> files;
    // file -> its bytes, in the fake's code page: read as Windows' profile
    // service reads a file, through the code page, the UTF-8 mark no more
    // than the first line's first characters (so that a section on that
    // line is not found). The profile calls write no key into such a file.
    std::map<std::string, std::string> disk;
    // Files put in place whole, and whether that fails.
    std::vector<std::string> replaced;
    bool replaceFails = false;
    std::string failAtKey;
    std::vector<std::string> writtenKeys;
    std::vector<std::string> readKeys;
    std::vector<std::string> readSections;

    std::string GetString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t bufferSize) override;
    ProfileSection GetSection(const std::string& file, const std::string& section, size_t bufferSize) override;
    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override;
    const std::string* Find(const std::string& file, const std::string& section, const std::string& key) const;
    std::optional<std::string> FileBytes(const std::string& file) override;
    std::optional<std::string> InCodePage(const std::string& text) override { return InFakeCodePage(text); }
    bool ReplaceWhole(const std::string& file, const std::string& bytes) override;
};

// A path as the shell's request lists it: ended by a zero, the list by a
// second one.
inline std::string ShellList(const std::string& path)
{
    return path + std::string(2, '\0');
}

// The rule with another pattern.
inline DatingRule WithPattern(DatingRule rule, std::string pattern)
{
    rule.pattern = std::move(pattern);
    return rule;
}

// A whole System of fakes, with the clock at Valentine2004().
struct FakeSystem {
    FixedClock clock{Valentine2004()};
    FormatSettings formatSettings = TestFormatSettings();
    FakeFileSystem files;
    FakeCopier copier{files};
    FakeReporter reporter;
    FakeProfileService profiles;
    System system{{clock, formatSettings}, files, copier, reporter, profiles, "C:\\Program Files\\Tomelo\\tomelo.exe"};
};
