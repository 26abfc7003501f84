/*
 * A timer on the constructing thread ticks whenever a modal loop dispatches messages; each tick
 * looks through that thread's windows and answers every dialog not yet handled by posting the
 * command that a click would send. The timer callback gets no context, so it finds its object
 * through active, and only one DialogAnswerer may live at a time. The watch thread draws its
 * answers from the same queue, and Collect joins its results to the timer's in dialogs_.
 */
#include "DialogAnswerer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ShellQuestions.h"

namespace {

std::atomic<DialogAnswerer*> active{nullptr};

std::wstring WindowText(HWND window)
{
    // One more than the length, for the terminator that GetWindowTextW writes; the second resize
    // cuts the text to what was really copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectStatic(HWND child, LPARAM out)
{
    auto& text = *reinterpret_cast<std::wstring*>(out);
    if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0) {
        const std::wstring t = WindowText(child);
        // Controls without text, such as icons, add no blank line: "A", "" and "B" give "A\nB".
        if (!t.empty()) {
            if (!text.empty())
                text += L"\n";
            text += t;
        }
    }
    return TRUE;
}

// The default push button's id, read from its style: no message is sent.
BOOL CALLBACK FindDefaultButton(HWND child, LPARAM out)
{
    // The button type is a number in the low bits and not a flag, so it is masked and compared
    // whole: BS_AUTOCHECKBOX (3) also contains the bit of BS_DEFPUSHBUTTON (1).
    if (_wcsicmp(ClassName(child).c_str(), L"Button") == 0 &&
        (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        *reinterpret_cast<int*>(out) = GetDlgCtrlID(child);
        return FALSE;
    }
    return TRUE;
}

bool HasTaskbarButton(HWND window)
{
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (exStyle & WS_EX_APPWINDOW)
        return true;
    return IsWindowVisible(window) && !GetWindow(window, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW);
}

} // namespace

std::wstring ClassName(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

DialogAnswerer::DialogAnswerer(int defaultButton, std::vector<int> answers)
    : defaultButton_(defaultButton), answers_(answers.begin(), answers.end())
{
    active = this;
    // Without a window the timer belongs to the calling thread, so the object must be destroyed on
    // the thread that made it.
    timer_ = SetTimer(nullptr, 0, 20, &DialogAnswerer::OnTimer);
    watch_ = std::make_unique<QuestionWatch>(GetCurrentProcessId(), [this] { return NextAnswer(); }, kBoundMs);
}

DialogAnswerer::~DialogAnswerer()
{
    KillTimer(nullptr, timer_);
    watch_->Stop();  // after its last look, all that it saw is taken here
    // A timer message already queued outlives KillTimer; OnTimer then finds null and does nothing.
    active = nullptr;
    Collect();
}

void DialogAnswerer::Collect()
{
    if (!watch_)
        return;
    std::vector<Dialog> answered = watch_->TakeAnswered();
    {
        std::lock_guard lock(mutex_);
        dialogs_.insert(dialogs_.end(), answered.begin(), answered.end());
    }
    for (const std::string& failure : watch_->TakeFailures())
        ADD_FAILURE() << failure;
}

std::vector<DialogAnswerer::Dialog> DialogAnswerer::Dialogs() const
{
    std::lock_guard lock(mutex_);
    return dialogs_;
}

void DialogAnswerer::SetBound(DWORD boundMs)
{
    watch_->SetBound(boundMs);
}

bool DialogAnswerer::Active()
{
    return active != nullptr;
}

void CALLBACK DialogAnswerer::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (DialogAnswerer* self = active) {
        EnumThreadWindows(GetCurrentThreadId(), &DialogAnswerer::OnWindow, reinterpret_cast<LPARAM>(self));
        self->Collect();
    }
}

BOOL CALLBACK DialogAnswerer::OnWindow(HWND window, LPARAM self)
{
    // The copy engine's dialogs are the watch's, where it answers them.
    if (IsVisibleDialog(window) && !(AnswersThroughUiAutomation() && IsCopyEngineDialog(window)))
        reinterpret_cast<DialogAnswerer*>(self)->Answer(window);
    return TRUE;
}

// Runs on the timer's thread and on the watch's, first come, first served. With answers {IDYES,
// IDNO} and default IDOK, the third dialog gets IDOK.
int DialogAnswerer::NextAnswer()
{
    std::lock_guard lock(mutex_);
    if (answers_.empty())
        return defaultButton_;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void DialogAnswerer::Answer(HWND dialog)
{
    // The press is only posted, so the dialog may still be up at the next tick; without this
    // record it would use up a second answer.
    if (!answered_.insert(dialog).second)
        return;
    const int button = NextAnswer();
    if (button == kLeaveOpen)
        return;
    Dialog seen = AnswerDialog(dialog, button);
    std::lock_guard lock(mutex_);
    dialogs_.push_back(std::move(seen));
}

bool IsVisibleDialog(HWND window)
{
    return IsWindowVisible(window) && ClassName(window) == L"#32770";
}

DialogAnswerer::Dialog AnswerDialog(HWND dialog, int pressed)
{
    DialogAnswerer::Dialog seen;
    seen.caption = WindowText(dialog);
    EnumChildWindows(dialog, CollectStatic, reinterpret_cast<LPARAM>(&seen.text));
    seen.pressed = pressed;
    EnumChildWindows(dialog, FindDefaultButton, reinterpret_cast<LPARAM>(&seen.defaultButton));
    RECT frame{};
    GetWindowRect(dialog, &frame);
    seen.width = frame.right - frame.left;
    seen.height = frame.bottom - frame.top;
    seen.owner = GetWindow(dialog, GW_OWNER);
    if (seen.owner)
        seen.ownerClass = ClassName(seen.owner);
    // Walks down the z-order from the dialog until no window is left.
    for (HWND w = GetWindow(dialog, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
        seen.below.push_back(w);
    HWND root = dialog;
    while (HWND owner = GetWindow(root, GW_OWNER))
        root = owner;
    seen.reachableFromTaskbar = HasTaskbarButton(root);
    // A box without the wanted button (an error box with only OK) is still closed.
    HWND button = GetDlgItem(dialog, seen.pressed);
    // A box with only OK that was to get IDYES is closed with IDOK, and pressed then says IDOK. If
    // no fallback exists either, the wanted id is posted all the same.
    if (!button) {
        for (int fallback : {IDOK, IDCANCEL, IDNO}) {
            if ((button = GetDlgItem(dialog, fallback)) != nullptr) {
                seen.pressed = fallback;
                break;
            }
        }
    }
    // Posted, not sent: a handler that opens another dialog would otherwise hold up the caller.
    // All of the reading above comes first, since the dialog may be gone afterwards.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(seen.pressed, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return seen;
}

std::string ReadBytes(const std::wstring& path)
{
    // Binary mode keeps line ends as they are in the file. A file that cannot be opened looks the
    // same to the caller as an empty one.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
