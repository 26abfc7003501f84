#pragma once
#include <windows.h>

#include "System.h"
#include "WinClock.h"
#include "WinProfileService.h"
#include "DialogOwner.h"
#include "WinCopier.h"
#include "WinFileSystem.h"
#include "WinReporter.h"

// The machine's seams, assembled once: what the core's System refers to.
class WinSystem {
public:
    WinSystem(HWND owner, std::string exeName);
    WinSystem(const WinSystem&) = delete;
    WinSystem& operator=(const WinSystem&) = delete;

    const System& Get() const { return system_; }

private:
    WinClock clock_;
    FormatSettings formatSettings_;
    DialogOwner owner_;
    WinFileSystem files_;
    WinCopier copier_;
    WinReporter reporter_;
    WinProfileService profiles_;
    System system_;
};
