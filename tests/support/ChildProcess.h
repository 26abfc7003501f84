#pragma once
// Runs a program as its own process, the way the shell starts it, answering
// its dialogs from outside and waiting for its end within a bound.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogAnswerer.h"

struct ChildRun {
    bool finished = false;       // false: it outlived the bound and was ended
    DWORD exitCode = 0;
    std::vector<DialogAnswerer::Dialog> dialogs;
};

// commandLine is the whole line, the program's own path first. onWindow sees
// each visible top-level window of the child that is not a dialog, once.
// Its dialogs are answered with `answer` (on Windows the copy engine's
// through UI Automation, with the nearest choice). A child that outlives
// boundMs is ended and fails the test, naming its open windows' captions
// and texts.
ChildRun RunChild(const std::wstring& commandLine, const std::wstring& currentFolder, int answer = IDOK,
                  const std::function<void(HWND)>& onWindow = {}, DWORD boundMs = DialogAnswerer::kBoundMs);
// The same with the answer to each classic dialog (a message box, Wine's
// copy questions) chosen from its caption and text as read; the copy
// engine's own dialogs on Windows take `answer`.
using AnswerChooser = std::function<int(const DialogAnswerer::Dialog& read)>;
ChildRun RunChildChoosing(const std::wstring& commandLine, const std::wstring& currentFolder, int answer,
                          const AnswerChooser& choose, DWORD boundMs = DialogAnswerer::kBoundMs);

// This test program run again as its own process, and what it printed.
struct OwnRun {
    bool finished = false;   // false: it outlived the bound and was ended
    DWORD exitCode = 0;
    std::string output;      // its standard output and error, as written
};
// Runs only the test named (a disabled one too), with variable=value added
// to the environment that it inherits. One that outlives boundMs is ended
// and fails the test.
OwnRun RunThisTestProgram(const std::string& test, const std::wstring& variable, const std::wstring& value,
                          DWORD boundMs = DialogAnswerer::kBoundMs);

// Whether a window of the program is its taskbar button in batch mode: the
// application's window, at no size, captioned トメロ・・・. Batch mode shows
// no other window.
bool IsBatchTaskbarButton(HWND window);
// Whether a window of the program is its main window: a form with OK.
bool IsMainWindow(HWND window);

// The tomelo.exe under test: the one beside the test program, where the
// build and the test kit put it.
std::wstring BuiltTomeloExe();
