#pragma once
// The shell's questions during a copy, as Windows and Wine each ask them.
// Wine's shell asks in classic boxes (a #32770 dialog with button children),
// which DialogAnswerer presses by id. Windows 10 and 11 ask in the copy
// engine's own dialogs (replace or skip, file in use, interrupted action):
// a #32770 dialog whose choices are drawn by DirectUI, not child windows, so
// they are found and pressed through UI Automation (UiAutomationPresser.h),
// from a thread of their own as Microsoft's UI Automation threading
// guidance asks (an MTA thread that owns no window). Every dialog, on both
// systems, is watched against a bound: one still open after it fails the
// test and is closed.
#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DialogAnswerer.h"

// The copy engine's choices. A test speaks in the classic box's buttons; on
// Windows each is taken to the nearest choice that its dialog offers.
enum class CopyChoice { Replace, Skip, Cancel };

// IDYES: replace (or, in a dialog without it, the one that goes on, "Try
// again"/"Yes"); IDNO: skip; IDCANCEL: cancel; IDOK, which a test gives to
// acknowledge a box: skip, the choice that goes on without this item, as
// OK on Wine's error box does.
CopyChoice NearestCopyChoice(int button);
// The choices tried, in order, for a button: the nearest, then those that
// end the question without more harm (skip, then cancel).
std::vector<CopyChoice> CopyChoicesFor(int button);
// Which choice an element of the copy engine's dialog stands for, by its
// name on an English or a Japanese Windows (an accelerator's "&" and a
// trailing "(&Y)" ignored), or none.
std::optional<CopyChoice> CopyChoiceNamed(const std::wstring& name);

// Whether the shell's copy dialogs are answered through UI Automation: on
// Windows itself, never under Wine (RunsUnderWine()).
bool AnswersThroughUiAutomation();
// Whether a window is one of the copy engine's own dialogs: a visible
// dialog drawn by DirectUI (a DirectUIHWND inside), which Wine never shows.
bool IsCopyEngineDialog(HWND window);

// A dialog's caption and static texts, read without sending it a message
// (its thread may be waiting for ours).
DialogAnswerer::Dialog ReadDialogQuietly(HWND dialog);
// "caption \"...\", text \"...\"" in UTF-8, for a failure's message.
std::string DescribeDialog(const DialogAnswerer::Dialog& dialog);

// One element of a dialog as UI Automation's control view shows it.
struct UiElement {
    int depth = 0;  // 1: a child of the dialog
    std::wstring name;
    std::wstring automationId;
    int controlType = 0;     // a UIA_*ControlTypeId
    bool invokable = false;  // it supports the Invoke pattern
};
// UI Automation's name of a control type ("Button"), or its number.
std::string ControlTypeName(int controlType);
// Every element, one a line, indented by its depth, for a failure's message:
// what a first run on another Windows needs to see which label differs.
std::string DescribeElements(const std::vector<UiElement>& elements);

// How the watch answers the copy engine's own dialogs. Made and used on the
// watch's thread only.
class CopyDialogPresser {
public:
    virtual ~CopyDialogPresser() = default;
    // Whether a visible dialog of the process is one that it answers.
    virtual bool Answers(HWND dialog) = 0;
    // Presses the choice nearest to `button` (CopyChoicesFor), or gives
    // nothing when the dialog offers none yet (its buttons may not be drawn
    // at the first look).
    virtual std::optional<DialogAnswerer::Dialog> Press(HWND dialog, int button) = 0;
    virtual std::vector<UiElement> Elements(HWND dialog) = 0;
};
using CopyDialogPresserFactory = std::function<std::unique_ptr<CopyDialogPresser>()>;

// Watches the dialogs of one process from a thread of its own. Each dialog
// that the presser answers (by default UI Automation's, where
// AnswersThroughUiAutomation(); none under Wine) takes one answer,
// nextAnswer(), once: a dialog not ready at one look gets the same answer
// at the next (DialogAnswerer::kLeaveOpen leaves it). On every system a
// dialog of the process still open boundMs after it was first seen is
// closed (Cancel, else No, else OK) and reported as a failure, with the
// presser's elements of it.
class QuestionWatch {
public:
    QuestionWatch(DWORD processId, std::function<int()> nextAnswer, DWORD boundMs,
                  CopyDialogPresserFactory makePresser = {});
    ~QuestionWatch();
    QuestionWatch(const QuestionWatch&) = delete;
    QuestionWatch& operator=(const QuestionWatch&) = delete;

    void SetBound(DWORD boundMs);
    // Ends the watch after its current look; what it saw stays to be taken.
    void Stop();
    // What it answered, and the failures, since the last call.
    std::vector<DialogAnswerer::Dialog> TakeAnswered();
    std::vector<std::string> TakeFailures();

private:
    struct State;
    static DWORD WINAPI Run(void* state);
    std::shared_ptr<State> state_;
    HANDLE thread_ = nullptr;
};
