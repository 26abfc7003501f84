#pragma once
// What a test program makes on the PC that only its own destructors undo:
// its run's temporary folder, a drive letter (DefineDosDevice, which stays
// for the whole logon session until it is removed or the user signs out),
// and, with TOMELO_TESTS_USE_MY_FOLDERS=1, the user's shortcut moved aside.
// A program ended at its time limit, or by a crash, runs none of them. So
// each is written to a record when it has been made and again when it has
// been undone, and the kit's reporter undoes what the record leaves open.
// The record is the file that TOMELO_TESTS_RECORD names (the reporter sets
// it for each program it runs); where it is not set nothing is written.
#include <windows.h>

#include <string>
#include <vector>

// The folder of each run of a test program lies in the temporary folder,
// named this and the process id.
inline constexpr wchar_t kRunFolderPrefix[] = L"tomelo-tests-";
// The name that a user's shortcut takes while a test has it aside.
inline constexpr wchar_t kKeptAsideSuffix[] = L".kept-by-tomelo-tests";
inline constexpr wchar_t kRecordVariable[] = L"TOMELO_TESTS_RECORD";

struct LeftThing {
    enum class Kind { Folder, Drive, Shortcut };
    Kind kind = Kind::Folder;
    // The folder; the drive ("Y:"); the shortcut's path.
    std::wstring path;
    // The drive's target as the system stored it; where the user's own
    // shortcut is kept aside, or empty where the user had none.
    std::wstring other;
    bool operator==(const LeftThing&) const = default;
};

void RecordMade(const LeftThing& thing);
void RecordUndone(const LeftThing& thing);

// What a record's text leaves made and not undone, in the order made.
std::vector<LeftThing> Outstanding(const std::string& record);
// Undoes one thing as its owner's destructor does; false when some of it
// is still there.
bool Undo(const LeftThing& thing);
// "drive letter Y: (\??\C:\...)", in UTF-8, for the report.
std::string Describe(const LeftThing& thing);

// The undoing itself, which the owners' destructors share.
// A folder and all it holds, through "\\?\" so that paths past MAX_PATH
// go too; a link inside is removed, never followed.
void RemoveFolderTree(const std::wstring& folder);
// Removes exactly this mapping of the drive (the target as stored), never
// another of that letter, without telling every window of the session.
bool RemoveDosDrive(const std::wstring& drive, const std::wstring& storedTarget);
// Takes the test's shortcut away and puts the user's back from aside.
void PutShortcutBack(const std::wstring& path, const std::wstring& aside);
// Moves a file over whatever has the new name, giving a program that has
// either open for a moment (the shell reading a new shortcut's icon on the
// Desktop, as Explorer and Wine's desktop do) two seconds to let go.
bool MoveOver(const std::wstring& from, const std::wstring& to);
