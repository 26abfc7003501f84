#pragma once
#include <windows.h>

#include "Copier.h"
#include "DialogOwner.h"

// The shell's copy, its dialogs owned by owner; while a copy is measured,
// the windows keep answering and show that the program works.
class WinCopier final : public Copier {
public:
    explicit WinCopier(DialogOwner& owner) : owner_(owner) {}
    ShellResult FileOperation(const ShellRequest& request) override;
    void SetDialogOwner(std::uintptr_t window) override { owner_.Set(reinterpret_cast<HWND>(window)); }
    void WhileMeasuring() override;
    void MeasuringDone() override;

private:
    DialogOwner& owner_;
    // A measure under way: when it began, when messages were last read,
    // and the window that shows the program at work, once it shows it.
    DWORD measureStart_ = 0;
    DWORD lastRead_ = 0;
    bool measuring_ = false;
    HWND busyWindow_ = nullptr;
};
