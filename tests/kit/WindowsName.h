#pragma once
// The name of a Windows release for the kit's report, from what the system
// says of itself. Windows 11 still calls itself "Windows 10" in its
// ProductName and shares version 10.0 with it, so a desktop Windows is
// named by its build; a Windows Server (which hosted CI runners are) is
// named as a server, never as the desktop Windows of the same build.
#include <string>

struct WindowsRelease {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    bool server = false;          // its product type is not a workstation's
    std::string productName;      // the registry's ProductName
    std::string displayVersion;   // DisplayVersion ("23H2"), or ReleaseId before 20H2
};

// "Windows 11 23H2", "Windows Server 2022 21H2", or empty where it knows
// no name (Wine may give any version).
std::string WindowsName(const WindowsRelease& release);
