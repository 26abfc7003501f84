#pragma once
// Answers the dialogs that this thread shows (message boxes, the shell's
// questions and error boxes) from a timer on the same thread, so that a test
// can run code that blocks in a modal loop. No sleeps: the modal loop itself
// dispatches the timer. On Windows the copy engine's own dialogs, whose
// choices are no buttons, are answered through UI Automation from a watch
// thread (ShellQuestions.h), each with one answer however often it is
// looked at, and everywhere that watch closes a dialog that stays open past
// a bound and fails the test with its caption and text (and the copy
// engine's, with its UI Automation elements).
#include <windows.h>

#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class QuestionWatch;

class DialogAnswerer {
public:
    struct Dialog {
        std::wstring caption;
        std::wstring text;       // the texts of its static controls, one per line
        int pressed = 0;         // the button id that was pressed
        int defaultButton = 0;   // the id of its default push button (Enter), 0 for none
        int width = 0;           // outer width in pixels
        int height = 0;          // outer height in pixels
        HWND owner = nullptr;
        std::wstring ownerClass; // read while the owner lives, even in another process
        // The top-level windows below it in the z-order while it was up.
        std::vector<HWND> below;
        // Whether the last window of its owner chain had a taskbar button
        // while it was up (Windows gives one to a visible unowned window that
        // is not a tool window, and to every WS_EX_APPWINDOW window), so that
        // the user can reach it from the taskbar.
        bool reachableFromTaskbar = false;
    };

    // An answer that leaves the dialog open: only the bound ends it.
    static constexpr int kLeaveOpen = -1;
    // A question still open this long after it appeared fails the test.
    static constexpr DWORD kBoundMs = 60000;

    // Every dialog is answered with defaultButton unless answers says otherwise
    // for it: the first dialog takes answers[0], the second answers[1], ...
    // On Windows a button is taken to the copy engine's nearest choice
    // (NearestCopyChoice).
    explicit DialogAnswerer(int defaultButton = IDOK, std::vector<int> answers = {});
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // What it answered so far, in order.
    std::vector<Dialog> Dialogs() const;
    // Whether one is answering this thread's dialogs now.
    static bool Active();
    // Sets the bound (a test of the test support makes it short).
    void SetBound(DWORD boundMs);

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK OnWindow(HWND window, LPARAM self);
    void Answer(HWND dialog);
    int NextAnswer();
    // Takes in what the watch answered and reports what it closed.
    void Collect();

    int defaultButton_;
    mutable std::mutex mutex_;  // answers_ and dialogs_: the watch takes answers too
    std::deque<int> answers_;
    std::vector<Dialog> dialogs_;
    std::set<HWND> answered_;
    UINT_PTR timer_ = 0;
    std::unique_ptr<QuestionWatch> watch_;
};

// Reads a dialog's caption and texts, then presses button (or, where the
// dialog has no such button, OK, Cancel or No). Works on another process's
// dialogs too.
DialogAnswerer::Dialog AnswerDialog(HWND dialog, int button);
bool IsVisibleDialog(HWND window);
// A window's class name, also of another process's window.
std::wstring ClassName(HWND window);

// Reads a file's bytes through the wide API; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
