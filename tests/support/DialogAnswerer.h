#pragma once
// Answers the dialogs that this thread shows (message boxes, the shell's
// questions and error boxes) from a timer on the same thread, so that a test
// can run code that blocks in a modal loop. No sleeps: the modal loop itself
// dispatches the timer.
#include <windows.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

class DialogAnswerer {
public:
    struct Dialog {
        std::wstring caption;
        std::wstring text;       // the texts of its static controls, one per line
        int pressed = 0;         // the button id that was pressed
        int width = 0;           // outer width in pixels
        int height = 0;          // outer height in pixels
        HWND owner = nullptr;
        std::wstring ownerClass; // read while the owner lives, even in another process
    };

    // Every dialog is answered with defaultButton unless answers says otherwise
    // for it: the first dialog takes answers[0], the second answers[1], ...
    explicit DialogAnswerer(int defaultButton = IDOK, std::vector<int> answers = {});
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    const std::vector<Dialog>& Dialogs() const { return dialogs_; }
    // Whether one is answering this thread's dialogs now.
    static bool Active();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK OnWindow(HWND window, LPARAM self);
    void Answer(HWND dialog);

    int defaultButton_;
    std::deque<int> answers_;
    std::vector<Dialog> dialogs_;
    std::set<HWND> answered_;
    UINT_PTR timer_ = 0;
};

// Reads a dialog's caption and texts, then presses button (or, where the
// dialog has no such button, OK, Cancel or No). Works on another process's
// dialogs too.
DialogAnswerer::Dialog AnswerDialog(HWND dialog, int button);
bool IsVisibleDialog(HWND window);

// Reads a file's bytes through the wide API; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
