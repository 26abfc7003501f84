#pragma once
#include <windows.h>

#include "System.h"
#include "WinClock.h"
#include "WinProfileService.h"
#include "WinShell.h"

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
    WinShell shell_;
    WinProfileService profiles_;
    System system_;
};
