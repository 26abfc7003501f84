#pragma once
// The system's dots per inch for the programs started after it is made, set
// through HKCU\Control Panel\Desktop\LogPixels and put back at its end.
// Wine reads that value at each program's start; Windows only at the next
// sign-in, and there it is the user's own setting. So it is made only under
// Wine: elsewhere making one fails the test and writes nothing (a test that
// uses it skips on Windows first, SKIP_ON_WINDOWS).
#include <windows.h>

class SystemDpi {
public:
    explicit SystemDpi(DWORD dpi);
    ~SystemDpi();
    SystemDpi(const SystemDpi&) = delete;
    SystemDpi& operator=(const SystemDpi&) = delete;

    // Whether the value was written (false where it was refused).
    bool Made() const { return key_ != nullptr; }

private:
    HKEY key_ = nullptr;
    DWORD old_ = 0;
    bool hadOld_ = false;
};
