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

// The face that the mapper gives for the font.
std::wstring MappedFace(HDC dc, const Font& font)
{
    const Selection selected(dc, font.Get());
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    return face;
}

// Whether the face, asked for in the character set, is what the mapper
// gives and has a glyph for every character.
bool ShowsEvery(HDC dc, const std::wstring& face, BYTE charset, const std::wstring& text)
{
    const Font font = MakeFont(face.c_str(), charset, 12, 96);
    if (MappedFace(dc, font) != face)
        return false;
    const Selection selected(dc, font.Get());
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

std::optional<std::wstring> FaceToUse(const FontSpec& wanted, const std::wstring& mustShow)
{
    const WindowDc dc(nullptr);
    if (!InstalledFaces(dc.Get(), wanted.charset, wanted.face).empty())
        return std::wstring(wanted.face);
    // The mapper's own pick first: it follows the system's substitutes, and
    // it saves listing every face of the character set.
    const std::wstring mapped =
        MappedFace(dc.Get(), MakeFont(wanted.face, wanted.charset, wanted.height, 96, wanted.underline));
    if (!mapped.empty() && ShowsEvery(dc.Get(), mapped, wanted.charset, mustShow))
        return mapped;
    for (const std::wstring& face : InstalledFaces(dc.Get(), wanted.charset, L""))
        if (ShowsEvery(dc.Get(), face, wanted.charset, mustShow))
            return face;
    return std::nullopt;
}
