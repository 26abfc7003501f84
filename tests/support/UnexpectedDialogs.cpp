#include "UnexpectedDialogs.h"

#include <set>

#include "WinText.h"

namespace {

// Dialogs already answered stay visible until their modal loop reads the
// posted click; they are reported once.
std::set<HWND> answered;

bool HasProgressBar(HWND dialog)
{
    return FindWindowExW(dialog, nullptr, L"msctls_progress32", nullptr) != nullptr;
}

BOOL CALLBACK Collect(HWND window, LPARAM found)
{
    if (IsVisibleDialog(window) && !HasProgressBar(window) && answered.insert(window).second)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    FailUnexpectedDialogs();
}

} // namespace

std::vector<DialogAnswerer::Dialog> FailUnexpectedDialogs()
{
    std::vector<DialogAnswerer::Dialog> dialogs;
    if (DialogAnswerer::Active())
        return dialogs;
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&found));
    for (HWND dialog : found) {
        dialogs.push_back(AnswerDialog(dialog, IDCANCEL));
        ADD_FAILURE() << "a dialog that the test did not expect: caption \"" << WideToUtf8(dialogs.back().caption)
                      << "\", text \"" << WideToUtf8(dialogs.back().text) << "\"";
    }
    return dialogs;
}

void UnexpectedDialogGuard::OnTestStart(const ::testing::TestInfo&)
{
    answered.clear();
    timer_ = SetTimer(nullptr, 0, 20, OnTimer);
}

void UnexpectedDialogGuard::OnTestEnd(const ::testing::TestInfo&)
{
    KillTimer(nullptr, timer_);
    timer_ = 0;
}
