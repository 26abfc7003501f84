#include "Redirection.h"

#include <array>

#include "AsciiCase.h"
#include "Messages.h"

namespace {

// Whether path is folder or lies inside it; the rest after its separator,
// empty for the folder itself.
bool Inside(std::string_view path, std::string_view folder, std::string_view& rest)
{
    if (!StartsWithIgnoringAsciiCase(path, folder))
        return false;
    if (path.size() == folder.size()) {
        rest = {};
        return true;
    }
    if (path[folder.size()] != '\\')
        return false;
    rest = path.substr(folder.size() + 1);
    return true;
}

bool InsideExemptFolder(std::string_view inSystem32)
{
    constexpr std::array<std::string_view, 6> kExempt = {"catroot", "catroot2", "driverstore", "drivers\\etc",
                                                       "logfiles", "spool"};
    std::string_view rest;
    for (const std::string_view exempt : kExempt) {
        if (Inside(inSystem32, exempt, rest))
            return true;
    }
    return false;
}

} // namespace

bool IsRedirectedPath(std::string_view path, std::string_view windowsFolder, bool runsRedirected)
{
    while (!windowsFolder.empty() && windowsFolder.back() == '\\')
        windowsFolder.remove_suffix(1);
    std::string_view inWindows;
    if (!runsRedirected || windowsFolder.empty() || !Inside(path, windowsFolder, inWindows))
        return false;
    std::string_view rest;
    if (Inside(inWindows, "system32", rest))
        return !InsideExemptFolder(rest);
    return Inside(inWindows, "lastgood\\system32", rest) || SameIgnoringAsciiCase(inWindows, "regedit.exe");
}

RedirectedItems::RedirectedItems(const FileNames& names) : runsRedirected_(names.RunsRedirected())
{
    // The folder matters only where the redirector does.
    if (runsRedirected_)
        windowsFolder_ = names.WindowsFolder();
}

bool RedirectedItems::Refused(const std::string& item, Reporter& messages) const
{
    if (!IsRedirectedPath(item, windowsFolder_, runsRedirected_))
        return false;
    WarnNaming(messages, kRedirectedSentence, item);
    return true;
}
