// The least a program can do to show tomelo's main window: the same
// controls from the same layout table with what they show at start (the
// stored format, today's sample, the checked boxes, the lists' entries), the
// same fonts, manifest and icon, on top, an owning application window, the
// hint tooltip, drop acceptance and one read of the settings file, and
// nothing else. bench/startup.sh measures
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
    // The usage label's blue text.
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kLblUsage) {
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The value of a key in a section as GetPrivateProfileSection gives it,
// without its quotes.
std::wstring ValueOf(const wchar_t* section, const std::wstring& key)
{
    for (const wchar_t* line = section; *line; line += wcslen(line) + 1) {
        std::wstring entry = line;
        if (entry.compare(0, key.size() + 1, key + L"=") != 0)
            continue;
        std::wstring value = entry.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::wstring();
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
    // On top, as at a first start.
    HWND form = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOPMOST, L"Floor",
                                kMainLayout.caption, style, 0, 0,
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
    // What the window shows at start: the lists' entries, the mode and the
    // stay-on-top box checked, the stored format in its box, the position
    // list at its first entry and disabled in folder mode, the date's source
    // at today, today's sample.
    for (const ControlLayout& c : kMainControls)
        for (const wchar_t* entry : c.entries)
            SendDlgItemMessageW(form, c.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendDlgItemMessageW(form, kRbFolder, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageW(form, kChkStayOnTop, BM_SETCHECK, BST_CHECKED, 0);
    SetDlgItemTextW(form, kDateFormat, ValueOf(section, L"DateFormat").c_str());
    SendDlgItemMessageW(form, kCmbDateAddPosition, CB_SETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(form, kCmbDateAddPosition), FALSE);
    SendDlgItemMessageW(form, kCmbDateSource, CB_SETCURSEL, 0, 0);
    wchar_t sample[64];
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, nullptr, L"yyyy'-'MM'-'dd", sample, 64);
    SetDlgItemTextW(form, kDateSample, sample);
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
