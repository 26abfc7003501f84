#pragma once
// What a batch asks of the file system about names, beside the shell's
// copy: where a typed path leads, what a wildcard matches, and which names
// the file system takes for one.
#include <string>
#include <string_view>
#include <vector>

struct MatchedEntry {
    std::string name;
    bool isFolder = false;
    // Hidden or system: not an item that a user means by a wildcard.
    bool hidden = false;
    // False for a name that is not valid UTF-16 (an unpaired surrogate,
    // which NTFS allows); it then stands here with U+FFFD in its place.
    bool exact = true;
};

class FileNames {
public:
    virtual ~FileNames() = default;
    // The path made absolute as Windows does for a prompt: a relative name
    // against the current folder, C:name against drive C's. The path as it
    // came where that fails.
    virtual std::string FullPath(const std::string& path) = 0;
    // The entries of folder (which ends in its separator) whose long name
    // matches pattern as the file search matches long names, without "."
    // and "..".
    virtual std::vector<MatchedEntry> Matching(const std::string& folder, const std::string& pattern) = 0;
    // The name as the file system compares names: two names it takes for
    // one fold alike.
    virtual std::string Folded(std::string_view name) const = 0;
    // Whether a drive of that letter exists for this process. An elevated
    // process does not see the drive letters that the user mapped.
    virtual bool DriveExists(char letter) const = 0;
    virtual bool RunsElevated() const = 0;
    // Whether Windows' file system redirector sends this process's opens of
    // the system's folder elsewhere: a 32-bit process on 64-bit Windows.
    virtual bool RunsRedirected() const = 0;
    // The Windows folder (C:\Windows), without a closing separator.
    virtual std::string WindowsFolder() const = 0;
    // The order in which Explorer shows two names: negative when a comes
    // first, 0 when it shows them as one.
    virtual int ExplorerOrder(std::string_view a, std::string_view b) const = 0;
};
