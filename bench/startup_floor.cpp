// The least a program can do to show tomelo's main window: the same
// controls from the same layout table, the same fonts, manifest and icon,
// an owning application window, the hint tooltip, drop acceptance and one read
// of the settings file, and nothing else. bench/startup.sh measures
// tomelo.exe against it.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <map>
#include <string>

#include "MainLayout.h"
#include "StartupPhases.h"

namespace {

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* ClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropDownList: return L"COMBOBOX";
    case ControlKind::Label:
    case ControlKind::Panel: return L"STATIC";
    default: return L"BUTTON";
    }
}

DWORD StyleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox: return BS_GROUPBOX;
    case ControlKind::RadioButton: return BS_RADIOBUTTON;
    case ControlKind::CheckBox: return BS_CHECKBOX;
    case ControlKind::DefaultButton: return BS_DEFPUSHBUTTON;
    case ControlKind::ComboDropDown: return CBS_DROPDOWN | WS_VSCROLL;
    case ControlKind::ComboDropDownList: return CBS_DROPDOWNLIST | WS_VSCROLL;
    default: return 0;
    }
}

HFONT FloorFont(const FontSpec& spec, int dpi)
{
    return CreateFontW(-MulDiv(spec.height, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, spec.underline, FALSE, spec.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, spec.face);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    MarkPhase("to wWinMain");
    // One read of the settings file beside the exe.
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring ini = exe;
    ini = ini.substr(0, ini.find_last_of(L'\\') + 1) + L"tomelo.ini";
    wchar_t section[4096];
    GetPrivateProfileSectionW(L"Section", section, 4096, ini.c_str());
    MarkPhase("settings file");

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"Floor";
    RegisterClassExW(&wc);
    HWND application = CreateWindowExW(0, L"Floor", L"トメロ・・・", WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr,
                                       instance, nullptr);
    MarkPhase("application window");
    const int dpi = 96;
    RECT r{0, 0, kMainLayout.clientWidth, kMainLayout.clientHeight};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
    HWND form = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, L"Floor", kMainLayout.caption, style, 0, 0,
                                r.right - r.left, r.bottom - r.top, application, nullptr, instance, nullptr);
    MarkPhase("form");
    HFONT font = FloorFont(kMainLayout.font, dpi);
    HFONT usageFont = FloorFont(kUsageFont, dpi);
    MarkPhase("fonts");
    std::map<int, POINT> origins;
    HWND usage = nullptr;
    for (size_t i = 0; i < kMainLayout.controlCount; ++i) {
        const ControlLayout& c = kMainLayout.controls[i];
        POINT origin{0, 0};
        if (c.parentId)
            origin = origins[c.parentId];
        origins[c.id] = POINT{origin.x + c.left, origin.y + c.top};
        const int height = (c.kind == ControlKind::ComboDropDown || c.kind == ControlKind::ComboDropDownList)
                               ? c.height + 160
                               : c.height;
        HWND control = CreateWindowExW(0, ClassOf(c.kind), c.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | StyleOf(c.kind),
                                       origin.x + c.left, origin.y + c.top, c.width, height, form,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(c.id == kLblUsage ? usageFont : font), FALSE);
        if (c.id == kLblUsage)
            usage = control;
    }
    MarkPhase("controls");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                               nullptr);
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = form;
    info.uId = reinterpret_cast<UINT_PTR>(usage);
    info.lpszText = const_cast<wchar_t*>(kUsageHint);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    DragAcceptFiles(form, TRUE);
    MarkPhase("drops, tooltip");
    ShowWindow(application, SW_SHOWNA);
    ShowWindow(form, SW_SHOW);
    MarkPhase("shown");
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(form, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return 0;
}
