#pragma once
// What a control can draw: the characters of a text that the font it uses
// (WM_GETFONT) has no glyph for, which it would draw as boxes.
#include <windows.h>

#include <string>

// The characters of text without a glyph in the font, in order.
std::wstring MissingGlyphs(HFONT font, const std::wstring& text);
// The same in the font that the control draws with.
std::wstring MissingGlyphs(HWND control, const std::wstring& text);

// The face that the system gives for the font.
std::wstring FaceOf(HFONT font);

// A caption as the control shows it: an ampersand marks the next letter,
// two stand for one.
std::wstring ShownCaption(const std::wstring& caption);
