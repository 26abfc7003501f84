#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "Form.h"
#include "FontChoice.h"
#include "Dpi.h"
#include "Glyphs.h"
#include "WinTestBed.h"
#include "WindowDriver.h"

namespace {

// Latin letters, an Alt letter's parentheses, digits and Japanese, as the
// windows' captions hold them.
constexpr wchar_t kCaptions[] = L"OK(S)0123456789-常に最前面に表示する○○報告書キャンセル";

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces)
{
    reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

// The installed faces of a character set (or that one face of it).
std::vector<std::wstring> InstalledFaces(BYTE charset, const wchar_t* face = L"")
{
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    std::vector<std::wstring> faces;
    EnumFontFamiliesExW(WindowDc(nullptr).Get(), &wanted, &AddFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

// The face that the font asks for.
std::wstring AskedFace(const Font& font)
{
    LOGFONTW asked{};
    GetObjectW(font.Get(), sizeof asked, &asked);
    return asked.lfFaceName;
}

TEST(FontChoice, AMissingFaceGivesWayToAnInstalledOneOfItsCharacterSetThatShowsEveryCharacter)
{
    ASSERT_TRUE(InstalledFaces(SHIFTJIS_CHARSET, kNoSuchFace).empty());
    const Font font = FontToUse({kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, kCaptions, 96);
    const std::wstring face = FaceOf(font.Get());
    EXPECT_FALSE(InstalledFaces(SHIFTJIS_CHARSET, face.c_str()).empty()) << WideToUtf8(face);
    EXPECT_EQ(MissingGlyphs(font.Get(), kCaptions), L"") << WideToUtf8(face);
}

TEST(FontChoice, AnInstalledFaceIsKept)
{
    // The last one listed, so that the first one found cannot pass for it.
    const std::vector<std::wstring> faces = InstalledFaces(SHIFTJIS_CHARSET);
    ASSERT_FALSE(faces.empty()) << "no Japanese font installed";
    const std::wstring& installed = faces.back();
    const Font font = FontToUse({installed.c_str(), SHIFTJIS_CHARSET, 12, false}, kCaptions, 96);
    EXPECT_EQ(AskedFace(font), installed);
    EXPECT_EQ(FaceOf(font.Get()), installed);
}

TEST(FontChoice, TheMessageFontWhenNoFaceHasEveryCharacter)
{
    // A noncharacter: no font has a glyph for it.
    const Font font = FontToUse({kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, L"OK\xFDD0", 96);
    EXPECT_EQ(AskedFace(font), MessageFontAt(96).lfFaceName);
}

TEST(FontChoice, TheFontIsSizedForTheDpiAndKeepsItsUnderline)
{
    const std::vector<std::wstring> faces = InstalledFaces(SHIFTJIS_CHARSET);
    ASSERT_FALSE(faces.empty()) << "no Japanese font installed";
    for (const wchar_t* face : {faces.front().c_str(), kNoSuchFace})
        for (UINT dpi : {96u, 144u}) {
            const Font font = FontToUse({face, SHIFTJIS_CHARSET, 13, true}, kCaptions, dpi);
            LOGFONTW asked{};
            GetObjectW(font.Get(), sizeof asked, &asked);
            EXPECT_EQ(asked.lfHeight, -Scale(13, dpi)) << WideToUtf8(face) << " at " << dpi;
            EXPECT_TRUE(asked.lfUnderline) << WideToUtf8(face) << " at " << dpi;
        }
}

TEST(FontChoice, AFormWithAMissingFaceDrawsEveryCaptionWithGlyphs)
{
    static constexpr ControlLayout controls[] = {
        {ControlKind::DefaultButton, IDOK, 0, 8, 8, 80, 21, L"OK", true},
        {ControlKind::CheckBox, 101, 0, 8, 40, 200, 17, L"常に最前面に表示する(&S)", true},
        {ControlKind::Label, 102, 0, 8, 70, 200, 12, L"2004-02-14○○報告書", false},
    };
    static constexpr FormLayout layout{L"test", 240, 100, {kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, controls, 3};
    RealSystem real;
    TForm form(real.app, layout);
    form.Show();
    for (const ControlLayout& c : controls) {
        HWND control = GetDlgItem(form.Handle(), c.id);
        const HFONT font = FontOfControl(control);
        EXPECT_FALSE(InstalledFaces(SHIFTJIS_CHARSET, FaceOf(font).c_str()).empty()) << WideToUtf8(FaceOf(font));
        EXPECT_EQ(MissingGlyphs(control, ShownCaption(c.caption)), L"") << WideToUtf8(c.caption);
    }
    form.Close();
    PumpMessages();
}

} // namespace
