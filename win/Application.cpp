#include "Application.h"

#include <cwctype>

#include "ModulePath.h"
#include "WinText.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TomeloApplication";

ATOM RegisterApplicationClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = kWindowClass;
    return RegisterClassExW(&wc);
}

} // namespace

std::wstring DefaultTitle(const std::wstring& exePath)
{
    std::wstring name = exePath.substr(exePath.find_last_of(L"\\/:") + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    for (size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<wchar_t>(std::towlower(name[i]));
    return name;
}

std::wstring WithClosingPeriod(const std::wstring& message)
{
    if (!message.empty() && message.back() > L'.')
        return message + L".";
    return message;
}

TApplication::TApplication() : exeName_(ModuleFileNameAnsi())
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    static const ATOM atom = RegisterApplicationClass(instance);
    (void)atom;
    // Never shown: it only gives batch mode's dialogs an owner.
    handle_ = CreateWindowExW(0, kWindowClass, Title().c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                              nullptr);
}

TApplication::~TApplication()
{
    if (handle_)
        DestroyWindow(handle_);
}

std::wstring TApplication::Title() const
{
    return titleSet_ ? title_ : DefaultTitle(AnsiToWide(exeName_));
}

void TApplication::SetTitle(const std::wstring& title)
{
    title_ = title;
    titleSet_ = true;
    SetWindowTextW(handle_, title.c_str());
}

void TApplication::ShowException(const std::exception& e)
{
    HWND owner = GetActiveWindow();
    MessageBoxW(owner ? owner : handle_, WithClosingPeriod(Utf8ToWide(e.what())).c_str(), Title().c_str(),
                MB_OK | MB_ICONSTOP);
}

void TApplication::Run()
{
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, Enter and the Alt shortcuts work in every form as in a dialog.
        HWND active = GetActiveWindow();
        if (active && IsDialogMessageW(active, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TApplication::AddForm(TForm& form)
{
    if (!mainForm_)
        mainForm_ = &form;
}

void TApplication::RemoveForm(TForm& form)
{
    if (mainForm_ == &form)
        mainForm_ = nullptr;
}

void TApplication::FormDestroyed(TForm& form)
{
    if (mainForm_ == &form)
        PostQuitMessage(0);
}
