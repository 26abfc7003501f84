#include "Dpi.h"

namespace {

template <typename F>
F SystemFunction(const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

UINT DpiOf(HWND window)
{
    // Windows before 10 has no per-window dpi.
    static const auto getDpiForWindow = SystemFunction<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    const int dpi = GetDeviceCaps(WindowDc(nullptr).Get(), LOGPIXELSY);
    return dpi > 0 ? static_cast<UINT>(dpi) : kLayoutDpi;
}

UINT MonitorDpiAt(const RECT& screenRect)
{
    // GetDpiForMonitor is shcore's, from Windows 8.1 on; the shell that the
    // program imports has usually loaded it already.
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = [] {
        HMODULE shcore = GetModuleHandleW(L"shcore.dll");
        if (!shcore)
            shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shcore ? reinterpret_cast<GetDpiForMonitorFunction>(
                            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    constexpr int kEffectiveDpi = 0;   // MDT_EFFECTIVE_DPI
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor &&
        SUCCEEDED(getDpiForMonitor(MonitorFromRect(&screenRect, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX,
                                   &dpiY)) &&
        dpiX)
        return dpiX;
    return DpiOf(nullptr);
}

SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, UINT dpi)
{
    static const auto adjustForDpi =
        SystemFunction<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT r{0, 0, width, height};
    if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int CheckGlyphWidth(UINT dpi)
{
    // Windows before 10 knows the system's dpi only.
    static const auto metricsForDpi = SystemFunction<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (metricsForDpi)
        return metricsForDpi(SM_CXMENUCHECK, dpi);
    return GetSystemMetrics(SM_CXMENUCHECK);
}

LOGFONTW MessageFontAt(UINT dpi)
{
    // Windows before 10 gives it at the system's dpi only.
    static const auto forDpi = SystemFunction<BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT)>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi),
                                            static_cast<int>(DpiOf(nullptr)));
    return metrics.lfMessageFont;
}

Font MakeFont(const wchar_t* face, BYTE charset, int heightAt96, UINT dpi, bool underline)
{
    // A negative height asks for the character height, not the cell height.
    return Font(CreateFontW(-Scale(heightAt96, dpi), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, charset,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            face));
}
