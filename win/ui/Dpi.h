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

// The outer size of a window whose client area is width × height at dpi.
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, UINT dpi);

// The width of a check box's or radio button's glyph at dpi.
int CheckGlyphWidth(UINT dpi);

// The system's message font, sized for dpi.
LOGFONTW MessageFontAt(UINT dpi);

// A font by its face, character set and character height in pixels at 96
// dpi, sized for dpi.
Font MakeFont(const wchar_t* face, BYTE charset, int heightAt96, UINT dpi, bool underline = false);
