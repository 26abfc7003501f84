#include "uOption.h"

#include <shlobj.h>

#include "Application.h"
#include "ComLibrary.h"
#include "ModulePath.h"
#include "OptionLayout.h"
#include "WinText.h"

TOption::TOption(TApplication& application, HWND owner, MonitorDpiFunction monitorDpi)
    : TForm(application, kOptionLayout, owner, false, monitorDpi),
      btnShortCut(ControlAs<TButton>(kBtnShortCut)),
      btnSendTo(ControlAs<TButton>(kBtnSendTo)),
      btnClose(ControlAs<TButton>(kBtnClose)),
      application_(application)
{
    // The stored folder "d:" never receives a shortcut: each button sets its own first.
    SCMake.SCDir = "d:";
    SCMake.SCName = WideToUtf8(kShortcutName);
    btnShortCut.OnClick = [this] { btnShortCutClick(); };
    btnSendTo.OnClick = [this] { btnSendToClick(); };
    btnClose.OnClick = [this] { btnCloseClick(); };
}

void TOption::btnCloseClick()
{
    Close();
}

void TOption::btnShortCutClick()
{
    MakeShortcutIn(CSIDL_DESKTOPDIRECTORY);
}

void TOption::btnSendToClick()
{
    MakeShortcutIn(CSIDL_SENDTO);
}

void TOption::MakeShortcutIn(int csidl)
{
    // A program without an exact name gets no shortcut, rather than one to
    // another file.
    if (application_.ExeName().empty())
        return;
    SCMake.SCDir = GetSpecialFolderPath(csidl);
    SCMake.LinkPath = application_.ExeName();
    SCMake.CreateLink();
}

std::string TOption::GetSpecialFolderPath(int csidl) const
{
    PIDLIST_ABSOLUTE list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(application_.Handle(), csidl, &list)) || !list)
        return std::string();
    wchar_t path[MAX_PATH] = {};
    const BOOL ok = SHGetPathFromIDListW(list, path);
    ComTaskMemFree(list);
    if (!ok)
        return std::string();
    // A folder whose name is not valid UTF-16 gets no shortcut, rather than
    // one in a look-alike folder.
    return WideToUtf8Exact(path).value_or(std::string());
}
