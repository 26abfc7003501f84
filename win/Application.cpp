#include "Application.h"

#include <cwctype>

#include "ClassIcons.h"
#include "ModulePath.h"
#include "DialogManager.h"
#include "Form.h"
#include "WinText.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TomeloApplication";

ATOM RegisterApplicationClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    SetClassIcons(wc);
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

TApplication::TApplication() : TApplication(ModuleFileNameWide(), &ShortPathName) {}

TApplication::TApplication(const std::wstring& modulePath, const ShortPathOf& shortPathOf)
    : modulePath_(modulePath), exeName_(ExactModulePath(modulePath, shortPathOf).value_or(std::string()))
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    [[maybe_unused]] static const ATOM atom = RegisterApplicationClass(instance, &TApplication::WindowProc);
    // Hidden in batch mode, where it only gives the dialogs an owner.
    handle_ = CreateWindowExW(0, kWindowClass, Title().c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    busy_.Attach(handle_);
}

TApplication::~TApplication()
{
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void TApplication::ShowTaskbarButton(const std::wstring& text, ScreenPoint place)
{
    SetWindowTextW(handle_, text.c_str());
    // Shown by SetWindowPos, not ShowWindow: Windows replaces the command of
    // a program's first ShowWindow with the one its shortcut asks for
    // (STARTUPINFO), and "maximised" would make an empty maximised window.
    SetWindowPos(handle_, nullptr, place.left, place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self) {
        if (LRESULT result = 0; self->busy_.Answer(message, wParam, lParam, result))
            return result;
        switch (message) {
        case WM_CLOSE:
            // "Close window" on the taskbar button closes the main form; in
            // batch mode this window owns the dialogs and stays until the
            // batch has ended after its item at hand.
            if (self->mainForm_)
                self->mainForm_->Close();
            else
                self->closeRequested_ = true;
            return 0;
        case WM_ACTIVATE:
            // Clicking the taskbar button brings up the form the user last used.
            if (LOWORD(wParam) != WA_INACTIVE) {
                HWND popup = GetLastActivePopup(window);
                if (popup && popup != window && IsWindowEnabled(popup) && IsWindowVisible(popup)) {
                    SetActiveWindow(popup);
                    return 0;
                }
            }
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring TApplication::Title() const
{
    return titleSet_ ? title_ : DefaultTitle(modulePath_);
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
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        ProcessMessage(msg);
}

void TApplication::ProcessMessage(MSG& msg)
{
    // Tab, Enter, Esc, the arrows and the Alt shortcuts work in every form
    // as in a dialog, in the form that holds the key's window.
    if (TakeDialogKey(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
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
