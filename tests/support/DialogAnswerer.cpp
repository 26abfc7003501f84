#include "DialogAnswerer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

DialogAnswerer* active = nullptr;

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK CollectStatic(HWND child, LPARAM out)
{
    auto& text = *reinterpret_cast<std::wstring*>(out);
    if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0) {
        const std::wstring t = WindowText(child);
        if (!t.empty()) {
            if (!text.empty())
                text += L"\n";
            text += t;
        }
    }
    return TRUE;
}

} // namespace

DialogAnswerer::DialogAnswerer(int defaultButton, std::vector<int> answers)
    : defaultButton_(defaultButton), answers_(answers.begin(), answers.end())
{
    active = this;
    timer_ = SetTimer(nullptr, 0, 20, &DialogAnswerer::OnTimer);
}

DialogAnswerer::~DialogAnswerer()
{
    KillTimer(nullptr, timer_);
    active = nullptr;
}

bool DialogAnswerer::Active()
{
    return active != nullptr;
}

void CALLBACK DialogAnswerer::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (active)
        EnumThreadWindows(GetCurrentThreadId(), &DialogAnswerer::OnWindow, reinterpret_cast<LPARAM>(active));
}

BOOL CALLBACK DialogAnswerer::OnWindow(HWND window, LPARAM self)
{
    if (IsVisibleDialog(window))
        reinterpret_cast<DialogAnswerer*>(self)->Answer(window);
    return TRUE;
}

void DialogAnswerer::Answer(HWND dialog)
{
    if (!answered_.insert(dialog).second)
        return;
    int button = defaultButton_;
    if (!answers_.empty()) {
        button = answers_.front();
        answers_.pop_front();
    }
    dialogs_.push_back(AnswerDialog(dialog, button));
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
    RECT frame{};
    GetWindowRect(dialog, &frame);
    seen.width = frame.right - frame.left;
    seen.height = frame.bottom - frame.top;
    seen.owner = GetWindow(dialog, GW_OWNER);
    if (seen.owner)
        seen.ownerClass = ClassName(seen.owner);
    // A box without the wanted button (an error box with only OK) is still closed.
    HWND button = GetDlgItem(dialog, seen.pressed);
    if (!button) {
        for (int fallback : {IDOK, IDCANCEL, IDNO}) {
            if ((button = GetDlgItem(dialog, fallback)) != nullptr) {
                seen.pressed = fallback;
                break;
            }
        }
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(seen.pressed, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return seen;
}

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
