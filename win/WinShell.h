#pragma once
#include <windows.h>

#include "Shell.h"

// The real shell and file system; every dialog is owned by owner.
class WinShell final : public Shell {
public:
    explicit WinShell(HWND owner) : appOwner_(owner), owner_(owner) {}
    std::uint32_t FileAttributes(const std::string& path) override;
    bool MakeDirectory(const std::string& path) override;
    bool RemoveEmptyFolder(const std::string& path) override;
    std::vector<FolderEntry> ListFolder(const std::string& path) override;
    bool CanReadFolder(const std::string& path) override;
    std::string FinalPath(const std::string& path) override;
    ShellResult FileOperation(const ShellRequest& request) override;
    void ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags) override;
    void WhileMeasuring() override;
    void MeasuringDone() override;
    void SetDialogOwner(std::uintptr_t window) override
    {
        owner_ = window ? reinterpret_cast<HWND>(window) : appOwner_;
    }

private:
    HWND appOwner_;
    HWND owner_;
    // A measure under way: when it began, when messages were last read,
    // and whether it shows that the program works.
    DWORD measureStart_ = 0;
    DWORD lastRead_ = 0;
    bool measuring_ = false;
    bool showsBusy_ = false;
};
