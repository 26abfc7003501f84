#pragma once
// The extended settings dialog: a shortcut to the program on the desktop
// or in the Send To menu, so that the shell hands it items as arguments.
#include <windows.h>

#include <string>

#include "Application.h"
#include "Form.h"
#include "SCMake.h"

class TOption : public TForm {
public:
    // Centred on owner when shown modally, at the dpi that monitorDpi gives
    // for the monitor there.
    TOption(TApplication& application, HWND owner, MonitorDpiFunction monitorDpi = &MonitorDpiAt);

    TButton& btnShortCut;
    TButton& btnSendTo;
    TButton& btnClose;
    TSCMake SCMake;

    void btnCloseClick();
    void btnShortCutClick();
    void btnSendToClick();

    // The file-system path of a special folder (a CSIDL value) in UTF-8;
    // empty when the shell cannot give one.
    std::string GetSpecialFolderPath(int csidl) const;

private:
    // Both buttons: a shortcut to the running program in that folder. The
    // outcome is not reported: a failed write leaves no trace.
    void MakeShortcutIn(int csidl);

    TApplication& application_;
};
