#pragma once
// The copy engine's dialogs on Windows 10 and 11 draw their choices with
// DirectUI, not as child windows: they are read and pressed through UI
// Automation. Wine shows no such dialog, so none of this runs under Wine.
#include <memory>

#include "ShellQuestions.h"

// On the calling thread, which it joins to the MTA for its lifetime: a
// presser of the copy engine's dialogs through UI Automation, or none where
// AnswersThroughUiAutomation() is false or UI Automation cannot be had.
std::unique_ptr<CopyDialogPresser> MakeUiAutomationPresser();
