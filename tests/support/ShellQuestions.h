#pragma once
// The shell's questions during a copy, as Windows and Wine each ask them.
// Wine's shell asks in classic boxes (a #32770 dialog with button children),
// which DialogAnswerer presses by id. Windows 10 and 11 ask in the copy
// engine's own dialogs (replace or skip, file in use, interrupted action):
// a #32770 dialog whose choices are drawn by DirectUI, not child windows, so
// they are found and pressed through UI Automation, from a thread of their
// own as Microsoft's UI Automation threading guidance asks (an MTA thread
// that owns no window). Every dialog, on both systems, is watched against a
// bound: one still open after it fails the test and is closed.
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

// Watches the dialogs of one process from a thread of its own. Where
// AnswersThroughUiAutomation(), each copy-engine dialog is answered with
// nextAnswer() (DialogAnswerer::kLeaveOpen leaves it); on every system a
// dialog of the process still open boundMs after it was first seen is
// closed (Cancel, else No, else OK) and reported as a failure.
class QuestionWatch {
public:
    QuestionWatch(DWORD processId, std::function<int()> nextAnswer, DWORD boundMs);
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
