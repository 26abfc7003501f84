// The kit's report names the Windows that the tests ran on, a server as a
// server: hosted CI runners are Windows Server, of builds that a desktop
// Windows 10 or 11 never has.
#include <gtest/gtest.h>

#include "WindowsName.h"

namespace {

TEST(WindowsNameTest, EachReleaseByItsOwnName)
{
    struct Case {
        WindowsRelease release;
        const char* name;
    };
    const Case cases[] = {
        {{10, 0, 19045, false, "Windows 10 Pro", "22H2"}, "Windows 10 22H2"},
        {{10, 0, 22631, false, "Windows 10 Pro", "23H2"}, "Windows 11 23H2"},
        {{10, 0, 22000, false, "Windows 10 Home", "21H2"}, "Windows 11 21H2"},
        {{10, 0, 17763, false, "Windows 10 Enterprise LTSC 2019", "1809"}, "Windows 10 1809"},
        {{6, 1, 7601, false, "Windows 7 Professional", ""}, "Windows 7"},
        {{6, 3, 9600, false, "Windows 8.1 Pro", ""}, "Windows 8.1"},
        {{10, 0, 20348, true, "Windows Server 2022 Datacenter", "21H2"}, "Windows Server 2022 21H2"},
        {{10, 0, 17763, true, "Windows Server 2019 Datacenter", "1809"}, "Windows Server 2019 1809"},
        {{10, 0, 26100, true, "Windows Server 2025 Datacenter", "24H2"}, "Windows Server 2025 24H2"},
        {{10, 0, 14393, true, "Windows Server 2016 Standard", "1607"}, "Windows Server 2016 1607"},
        {{6, 3, 9600, true, "Windows Server 2012 R2 Standard", ""}, "Windows Server 2012 R2"},
        {{10, 0, 25398, true, "Windows Server Datacenter", "23H2"}, "Windows Server Datacenter 23H2"},
        {{10, 0, 30000, true, "", ""}, "Windows Server (build 30000)"},
        {{5, 1, 2600, false, "", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsName(c.release), c.name) << c.release.build << (c.release.server ? " server" : "");
}

} // namespace
