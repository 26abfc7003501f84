#pragma once
// The real machine for in-process tests, on Windows or under Wine (which
// one, and its code page: TestSystem.h): the real shell, profile service and
// regional data in the program's UTF-8, with the clock fixed at 14 February
// 2004.
#include <windows.h>

#include <filesystem>
#include <string>

#include "Application.h"
#include "Fakes.h"
#include "Messages.h"
#include "TestSystem.h"
#include "WinFormatSettings.h"
#include "WinProfileService.h"
#include "DialogOwner.h"
#include "WinCopier.h"
#include "WinFileSystem.h"
#include "WinReporter.h"
#include "WinText.h"

struct RealSystem {
    TApplication app;
    FixedClock clock{Valentine2004()};
    FormatSettings formatSettings = LoadFormatSettings();
    DialogOwner owner{app.Handle()};
    WinFileSystem files;
    WinCopier copier{owner};
    WinReporter reporter{owner};
    WinProfileService profiles;
    System system{{clock, formatSettings}, files, copier, reporter, profiles, app.ExeName()};
};

// The long form of a path that exists (every 8.3 alias replaced by its long
// name), or empty.
std::wstring LongForm(const std::wstring& path);

// A fresh folder under the temporary folder, in its long form, removed with
// all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a closing backslash.
    const std::wstring& Wide() const { return wide_; }
    std::string Utf8() const { return WideToUtf8(wide_); }

private:
    std::wstring wide_;
};

// A link to a folder for one test, removed again when it goes (before the
// temporary folder that holds it). On Windows a directory symbolic link
// where this user may make one, else a junction (mklink /J, which needs no
// privilege). Wine 8's CreateSymbolicLinkW reports success and makes
// nothing, and Wine's own calls remove no host symlink: under Wine the link
// is a symlink of the host, made by its ln and removed by its rm, as a user
// of Wine has such links.
class FolderLink {
public:
    // Junction: on Windows a junction whatever this user may make, as
    // Windows' own compatibility links are.
    enum class Kind { Any, Junction };
    FolderLink(std::wstring link, const std::wstring& target, Kind kind = Kind::Any);
    ~FolderLink();
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;

    // Empty when the link is there, else why it is not.
    const std::string& Failure() const { return failure_; }

private:
    std::wstring link_;
    bool onHost_ = false;
    std::string failure_;
};

// Puts on a link itself (not on what it leads to) the entry that Windows'
// compatibility junctions carry: listing through it is denied to Everyone,
// everything else allowed. False where it could not be set.
bool DenyListingThrough(const std::wstring& link);

// One of the program's own messages that name a path, as its box shows it.
std::wstring PathMessageW(const char* sentence, const std::wstring& path);

// Writes bytes to a file through the wide API (so any length and any name).
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool Exists(const std::wstring& path);
bool IsFolder(const std::wstring& path);
// Sets an item's (a file's or a folder's) last-write time, or to a moment
// of local time as the zone's rule for that moment gives it; false where it
// could not be set.
bool SetWriteTime(const std::wstring& path, const FILETIME& written);
bool SetLocalWriteTime(const std::wstring& path, const SYSTEMTIME& local);
