#pragma once
// What a control can draw: the characters of a text that the font it uses
// (WM_GETFONT) has no glyph for, which it would draw as boxes.
#include <windows.h>

#include <string>

// A face that no system has.
inline constexpr wchar_t kNoSuchFace[] = L"Tomelo Surely No Such Face";

// The font that the control draws with (WM_GETFONT).
HFONT FontOfControl(HWND control);

// How wide the text is drawn in the control's font, on one line.
int TextWidth(HWND control, const std::wstring& text);
// Its width and height so; an ampersand marks the next letter and takes no
// room, as in a caption.
SIZE TextSize(HWND control, const std::wstring& text);

// The characters of text without a glyph in the font, in order.
std::wstring MissingGlyphs(HFONT font, const std::wstring& text);
// The same in the font that the control draws with.
std::wstring MissingGlyphs(HWND control, const std::wstring& text);

// The face that the system gives for the font.
std::wstring FaceOf(HFONT font);

// A caption as the control shows it: an ampersand marks the next letter,
// two stand for one.
std::wstring ShownCaption(const std::wstring& caption);
