#pragma once
// Windows' file system redirector: a 32-bit program on 64-bit Windows that
// opens the system's folder is sent to SysWOW64, so an item there would be
// copied from the other folder, reported missing, or dated into SysWOW64.
// Such an item is refused before the shell is asked.
#include <string>
#include <string_view>

#include "FileNames.h"
#include "Reporter.h"

// Whether opening path from this process reaches another item than the
// path names: the process runs redirected and the path is the Windows
// folder's System32 or lastgood\System32, or its regedit.exe, or inside
// them, but not inside the folders that Windows leaves where they are
// (System32's catroot, catroot2, driverstore, drivers\etc, logfiles and
// spool). ASCII case is ignored, as in every one of those names.
bool IsRedirectedPath(std::string_view path, std::string_view windowsFolder, bool runsRedirected);

// The items of one batch, judged by the process's answers, asked once.
class RedirectedItems {
public:
    explicit RedirectedItems(const FileNames& names);
    // True, after a message naming the item, where the item is refused.
    bool Refused(const std::string& item, Reporter& messages) const;

private:
    bool runsRedirected_;
    std::string windowsFolder_;
};
