#include "FontChoice.h"

#include <vector>

#include "Dpi.h"

namespace {

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces)
{
    // A face named with "@" is the same face turned for vertical text.
    if (font->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

// The installed faces of the character set, or that one face of it.
std::vector<std::wstring> InstalledFaces(HDC dc, BYTE charset, const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    std::vector<std::wstring> faces;
    EnumFontFamiliesExW(dc, &wanted, &AddFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

// Whether the face that the system gives for the font has the character set
// and a glyph for every character; when a face is named, whether it is that
// one.
bool ShowsEvery(HDC dc, const Font& font, BYTE charset, const std::wstring& text, const wchar_t* face = nullptr)
{
    const Selection selected(dc, font.Get());
    if (face) {
        wchar_t given[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, given);
        if (std::wstring(given) != face)
            return false;
    }
    if (charset != DEFAULT_CHARSET && GetTextCharset(dc) != charset)
        return false;
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return false;
    for (WORD glyph : glyphs)
        if (glyph == 0xFFFF)
            return false;
    return true;
}

} // namespace

Font FontToUse(const FontSpec& wanted, const std::wstring& mustShow, UINT dpi)
{
    const auto inFace = [&](const wchar_t* face) {
        return MakeFont(face, wanted.charset, wanted.height, dpi, wanted.underline);
    };
    const WindowDc dc(nullptr);
    Font font = inFace(wanted.face);
    if (!InstalledFaces(dc.Get(), wanted.charset, wanted.face).empty())
        return font;
    // The mapper's own pick first: it follows the system's substitutes, and
    // it is the font the form would make anyway, made once, not twice.
    if (ShowsEvery(dc.Get(), font, wanted.charset, mustShow))
        return font;
    for (const std::wstring& face : InstalledFaces(dc.Get(), wanted.charset, L"")) {
        font = inFace(face.c_str());
        if (ShowsEvery(dc.Get(), font, wanted.charset, mustShow, face.c_str()))
            return font;
    }
    LOGFONTW message = MessageFontAt(dpi);
    message.lfUnderline = wanted.underline;
    return Font(CreateFontIndirectW(&message));
}
