#pragma once
// A drive letter of a test's own for a folder (DefineDosDevice), removed at
// the end. A drive letter belongs to the logon session, not to the process:
// every program of the user's session sees it while it is there, and one
// that a stopped run leaves stays until it is removed or the user signs
// out, so it goes into the run's record of what it left (LeftBehind.h).
// Neither step broadcasts WM_SETTINGCHANGE to every window of the session
// (DDD_NO_BROADCAST_SYSTEM), and the removal takes exactly the mapping made
// here, read back as the system stored it, never another of that letter.
// Wine keeps such a mapping as an object of its wineserver, which
// QueryDosDevice sees and opening a file does not.
#include <string>

class DosDrive {
public:
    // The first free letter from Z: down.
    explicit DosDrive(const std::wstring& folder);
    ~DosDrive();
    DosDrive(const DosDrive&) = delete;
    DosDrive& operator=(const DosDrive&) = delete;
    // "Y:\", or empty when no letter was free.
    std::wstring Root() const { return drive_.empty() ? L"" : drive_ + L"\\"; }

private:
    std::wstring drive_;
    std::wstring target_;
};
