#pragma once
#include <windows.h>

#include "GdiObject.h"

// Layouts are drawn at 96 dpi and scaled to the window's own.
constexpr int kLayoutDpi = 96;

inline int Scale(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), kLayoutDpi);
}

// The window's dpi where the system tells it per monitor; else the screen's.
UINT DpiOf(HWND window);

// The dpi of the monitor that holds the most of a rectangle on the screen
// (or is nearest to it), as a per-monitor aware window there gets it; the
// system's where Windows has one dpi for all (before 8.1).
UINT MonitorDpiAt(const RECT& screenRect);

// Where a form asks for a monitor's dpi; tests answer for monitors of their
// own.
using MonitorDpiFunction = UINT (*)(const RECT& screenRect);

// The outer size of a window whose client area is width × height at dpi.
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, UINT dpi);

// The width of a check box's or radio button's glyph at dpi.
int CheckGlyphWidth(UINT dpi);

// The system's message font, sized for dpi.
LOGFONTW MessageFontAt(UINT dpi);

// A font by its face, character set and character height in pixels at 96
// dpi, sized for dpi.
Font MakeFont(const wchar_t* face, BYTE charset, int heightAt96, UINT dpi, bool underline = false);
