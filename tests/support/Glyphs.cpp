/*
 * Asks GDI which characters a font lacks, how large a text is drawn and which face a font resolves
 * to. Each query selects the font into a window DC first; ShownCaption works on the string alone.
 */
#include "Glyphs.h"

#include <vector>

#include "GdiObject.h"

std::wstring MissingGlyphs(HFONT font, const std::wstring& text)
{
    const WindowDc dc(nullptr);
    // No font of its own: the control draws with the system font.
    const Selection selected(dc.Get(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    std::vector<WORD> glyphs(text.size());
    // The flag makes GDI write 0xFFFF for a character without a glyph. A failed call reports the
    // whole text as missing, so it cannot pass for a complete font.
    if (GetGlyphIndicesW(dc.Get(), text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return text;
    std::wstring missing;
    for (size_t i = 0; i < text.size(); ++i)
        if (glyphs[i] == 0xFFFF)
            missing += text[i];
    return missing;
}

HFONT FontOfControl(HWND control)
{
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

int TextWidth(HWND control, const std::wstring& text)
{
    return TextSize(control, text).cx;
}

SIZE TextSize(HWND control, const std::wstring& text)
{
    const WindowDc dc(control);
    const Selection selected(dc.Get(), FontOfControl(control));
    RECT r{};
    // DT_CALCRECT draws nothing and only sets r to the size.
    DrawTextW(dc.Get(), text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::wstring MissingGlyphs(HWND control, const std::wstring& text)
{
    return MissingGlyphs(FontOfControl(control), text);
}

std::wstring FaceOf(HFONT font)
{
    const WindowDc dc(nullptr);
    const Selection selected(dc.Get(), font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc.Get(), LF_FACESIZE, face);
    return face;
}

std::wstring ShownCaption(const std::wstring& caption)
{
    std::wstring shown;
    // "A&&B &C" becomes "A&B C"; an ampersand at the very end has nothing to mark and is kept.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
