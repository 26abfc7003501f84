#pragma once
// The main window: mode, date position, date format and whose date it is,
// a sample name,
// dated copies of what is dropped on it, and OK to store the settings.
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <memory>
#include <string>

#include "Application.h"
#include "BusyIndicator.h"
#include "DropFiles.h"
#include "Form.h"
#include "Monitors.h"
#include "System.h"
#include "ToolTip.h"
#include "WinFileNames.h"
#include "DialogOwner.h"
#include "WinReporter.h"

class TTomelo : public TForm {
public:
    // Placed on the monitors that monitors lists, at the dpi that monitorDpi
    // gives for the one it stands on.
    TTomelo(TApplication& owner, const System& sys, MonitorList monitors = &DisplayMonitors,
            MonitorDpiFunction monitorDpi = &MonitorDpiAt);
    ~TTomelo() override;

    TStaticControl& GroupBox1;
    TRadioButton& rbFolder;
    TRadioButton& rbFile;
    TButton& btnOk;
    TButton& btnCancel;
    TButton& btnOption;
    TCheckBox& chkStayOnTop;
    TStaticControl& lblUsage;
    TStaticControl& GroupBox2;
    TComboBox& DateFormat;
    TStaticControl& DateSample;
    TStaticControl& Label7;
    TStaticControl& Label1;
    TComboBox& cmbDateAddPosition;
    TStaticControl& Label3;
    TComboBox& cmbDateSource;
    TStaticControl& Label8;

    const ToolTip& UsageHint() const { return *hint_; }

    void FormCreate();
    void FormShow() override;
    void rbFolderClick();
    void cmbDateAddPositionChange();
    void cmbDateSourceChange();
    void DateFormatChange();
    void DateFormatClick();
    // The format judged whole, once the user is done with it: a date text
    // that is no usable name, or longer than one name may be, is refused and
    // the box goes back to the last format accepted whole. False when it
    // was refused.
    bool DateFormatExit();
    void chkStayOnTopClick();
    void btnOkClick();
    void btnCancelClick();
    void btnOptionClick();

protected:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CaptureSettings();
    // The check of each keystroke, on the box's text as typed.
    bool CheckDateFormat(const std::wstring& typed);
    void WMDropFiles(HDROP drop);
    // The dated copies of every drop waiting, one drop after the other.
    void ProcessDrops();
    void Place();
    // The sample as the format gives it now; set only where it changed, so
    // that the clock can be followed without redrawing.
    void ShowSample();
    // The format box's text; an unpaired surrogate reads as U+FFFD, which
    // the check refuses.
    std::string FormatText() const;

    TApplication& application_;
    const System& sys_;
    MonitorList monitors_;
    // The window's own messages (the refusals of a format or of a dropped
    // name) are owned by it, not by the hidden window.
    DialogOwner windowOwner_;
    WinReporter windowMessages_;
    WinFileNames names_;
    std::string FLastFormat;
    // The last format accepted as a whole (its date text a usable name of
    // no more than one name's length), at opening or when the user was done
    // with it; a format is judged whole only then, since one being typed
    // may pass through "yyyy." or "'NU".
    std::string FLastUsableFormat;
    std::unique_ptr<ToolTip> hint_;
    // Drops that came while another was being processed (the shell's
    // dialogs run a message loop), and a close asked for meanwhile: both
    // wait until the current drop is done.
    std::deque<std::unique_ptr<DropGuard>> pendingDrops_;
    bool dropping_ = false;
    bool closeRequested_ = false;
    // A drop's work is done for this window.
    BusyIndicator busy_;
};
