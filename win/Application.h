#pragma once
#include <windows.h>

#include <exception>
#include <string>

#include "BusyIndicator.h"
#include "FormHost.h"
#include "ModulePath.h"
#include "WindowPlace.h"

// The application object: it exists from start to end in both modes, with a
// hidden top-level window that owns message boxes and the shell's dialogs
// when no form is there to own them. The first form made is the main form;
// when its window goes, the message loop ends.
class TApplication final : public FormHost {
public:
    TApplication();
    // As if the executable were at modulePath, on a volume whose short
    // names shortPathOf gives.
    TApplication(const std::wstring& modulePath, const ShortPathOf& shortPathOf);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND Handle() const { return handle_; }
    // The executable's full path, UTF-8, naming it exactly; empty when no
    // such name can be had.
    const std::string& ExeName() const { return exeName_; }

    // The title names the program on the taskbar and captions its error
    // box; until it is set, the executable's name stands in.
    std::wstring Title() const;
    void SetTitle(const std::wstring& title);

    // How long a hint stays up, in milliseconds.
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int ms) { hintHidePause_ = ms; }

    // The standard error box: the message with a closing period, the stop
    // icon, one OK button, the title as caption.
    void ShowException(const std::exception& e) override;

    // Runs the message loop until the main form's window is gone.
    void Run();
    // One message as every loop of the program takes it (the run loop and
    // the modal loop): the keys of a form first go to the dialog manager,
    // then the message goes to its window.
    void ProcessMessage(MSG& msg) override;
    // Batch mode: this window, of no size, stands at place (where the
    // batch's dialogs open) and shows a taskbar button with that text, the
    // title staying unset, so that a dialog of the batch opened behind
    // another window can be reached and flashes. In window mode the main
    // window has the button, and this one is never shown.
    void ShowTaskbarButton(const std::wstring& text, ScreenPoint place);

    // Batch mode: "Close window" on the taskbar button asks the batch to
    // end after the item at hand.
    const bool& CloseRequested() const { return closeRequested_; }

    TForm* MainForm() const { return mainForm_; }
    void AddForm(TForm& form) override;
    void RemoveForm(TForm& form) override;
    void FormDestroyed(TForm& form) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    std::wstring modulePath_;
    std::string exeName_;
    std::wstring title_;
    bool titleSet_ = false;
    int hintHidePause_ = 2500;
    TForm* mainForm_ = nullptr;
    bool closeRequested_ = false;
    // Batch mode's work is done for this window.
    BusyIndicator busy_;
};

// The executable's file name without folder and extension, every letter
// after the first in lower case: the title that nobody set.
std::wstring DefaultTitle(const std::wstring& exePath);
// The class library's rule: a period is added unless the message ends in
// one or in a character that sorts before it.
std::wstring WithClosingPeriod(const std::wstring& message);
