#include "Application.h"

#include <cwctype>

#include "ModulePath.h"
#include "Form.h"
#include "WinText.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TomeloApplication";

ATOM RegisterApplicationClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hInstance = instance;
    wc.lpszClassName = kWindowClass;
    return RegisterClassExW(&wc);
}

// A Tab that the control with the focus leaves to its form.
bool IsTabKey(MSG& msg)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB)
        return false;
    const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return !(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS));
}

// An arrow key that the control with the focus leaves to its form.
bool IsArrowKey(MSG& msg)
{
    if (msg.message != WM_KEYDOWN ||
        (msg.wParam != VK_LEFT && msg.wParam != VK_RIGHT && msg.wParam != VK_UP && msg.wParam != VK_DOWN))
        return false;
    const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return !(code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE));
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
    static const ATOM atom = RegisterApplicationClass(instance, &TApplication::WindowProc);
    (void)atom;
    // Hidden in batch mode, where it only gives the dialogs an owner.
    handle_ = CreateWindowExW(0, kWindowClass, Title().c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TApplication::~TApplication()
{
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void TApplication::ShowTaskbarButton()
{
    // A window of no size: only its taskbar button, captioned with the
    // title, is seen. The forms it owns have no buttons of their own.
    ShowWindow(handle_, SW_SHOWNA);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->mainForm_) {
        switch (message) {
        case WM_CLOSE:
            // "Close window" on the taskbar button closes the main form.
            self->mainForm_->Close();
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
    // Tab, Enter, Esc and the Alt shortcuts work in every form as in a
    // dialog, in the form that holds the key's window.
    HWND form = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (form && form != msg.hwnd && IsTabKey(msg)) {
        // A dialog's own road: the form moves the focus and the default
        // frame with it (the road for other windows drops the frame).
        SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        SendMessageW(form, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
        return;
    }
    if (form && form != msg.hwnd && IsArrowKey(msg)) {
        // The next of the group, through the form as a dialog's arrows go,
        // so that a radio button reached this way is selected on every
        // system (Wine's dialog manager focuses a plain one and leaves it).
        const bool previous = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
        SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (HWND next = GetNextDlgGroupItem(form, msg.hwnd, previous))
            SendMessageW(form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        return;
    }
    if (form && IsDialogMessageW(form, &msg))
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
