#include "WindowsName.h"

namespace {

struct Named {
    unsigned major, minor, build;  // build 0: any build of that version
    bool server;
    const char* name;
};

// Microsoft's release tables: the first build of each Windows 10 and 11,
// and each Windows Server's build.
const Named kNames[] = {
    {6, 1, 0, false, "Windows 7"},
    {6, 2, 0, false, "Windows 8"},
    {6, 3, 0, false, "Windows 8.1"},
    {10, 0, 22000, false, "Windows 11"},
    {10, 0, 0, false, "Windows 10"},
    {6, 1, 0, true, "Windows Server 2008 R2"},
    {6, 2, 0, true, "Windows Server 2012"},
    {6, 3, 0, true, "Windows Server 2012 R2"},
    {10, 0, 14393, true, "Windows Server 2016"},
    {10, 0, 17763, true, "Windows Server 2019"},
    {10, 0, 20348, true, "Windows Server 2022"},
    {10, 0, 26100, true, "Windows Server 2025"},
};

std::string ByTable(const WindowsRelease& r)
{
    for (const Named& n : kNames) {
        if (n.major != r.major || n.minor != r.minor || n.server != r.server)
            continue;
        // A desktop Windows from its first build on; a server at its own.
        if (n.build == 0 || (n.server ? r.build == n.build : r.build >= n.build))
            return n.name;
    }
    return {};
}

} // namespace

std::string WindowsName(const WindowsRelease& release)
{
    std::string name = ByTable(release);
    if (name.empty() && release.server)
        name = release.productName.rfind("Windows Server", 0) == 0 ? release.productName
                                                                    : "Windows Server (build " +
                                                                          std::to_string(release.build) + ")";
    if (!name.empty() && !release.displayVersion.empty())
        name += " " + release.displayVersion;
    return name;
}
