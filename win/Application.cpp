#include "Application.h"

#include "ModulePath.h"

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

TApplication::TApplication() : exeName_(ModuleFileNameAnsi())
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    static const ATOM atom = RegisterApplicationClass(instance);
    (void)atom;
    // Never shown: it only gives batch mode's dialogs an owner.
    handle_ = CreateWindowExW(0, kWindowClass, L"トメロ", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

TApplication::~TApplication()
{
    if (handle_)
        DestroyWindow(handle_);
}
