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

constexpr wchar_t kNoSuchFace[] = L"Tomelo Surely No Such Face";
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

std::wstring Missing(const std::wstring& face, BYTE charset, const std::wstring& text)
{
    const Font font = MakeFont(face.c_str(), charset, 12, 96);
    return MissingGlyphs(font.Get(), text);
}

TEST(FontChoice, AMissingFaceGivesWayToAnInstalledOneOfItsCharacterSetThatShowsEveryCharacter)
{
    ASSERT_TRUE(InstalledFaces(SHIFTJIS_CHARSET, kNoSuchFace).empty());
    const auto face = FaceToUse({kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, kCaptions);
    ASSERT_TRUE(face.has_value());
    EXPECT_FALSE(InstalledFaces(SHIFTJIS_CHARSET, face->c_str()).empty()) << WideToUtf8(*face);
    EXPECT_EQ(Missing(*face, SHIFTJIS_CHARSET, kCaptions), L"") << WideToUtf8(*face);
}

TEST(FontChoice, AnInstalledFaceIsKept)
{
    // The last one listed, so that the first one found cannot pass for it.
    const std::vector<std::wstring> faces = InstalledFaces(SHIFTJIS_CHARSET);
    ASSERT_FALSE(faces.empty()) << "no Japanese font installed";
    const std::wstring& installed = faces.back();
    EXPECT_EQ(FaceToUse({installed.c_str(), SHIFTJIS_CHARSET, 12, false}, kCaptions), installed);
}

TEST(FontChoice, NoFaceWhenNoneHasEveryCharacter)
{
    // A noncharacter: no font has a glyph for it.
    EXPECT_EQ(FaceToUse({kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, L"OK\xFDD0"), std::nullopt);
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
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        EXPECT_FALSE(InstalledFaces(SHIFTJIS_CHARSET, FaceOf(font).c_str()).empty()) << WideToUtf8(FaceOf(font));
        LOGFONTW asked{};
        GetObjectW(font, sizeof asked, &asked);
        EXPECT_NE(std::wstring(asked.lfFaceName), kNoSuchFace) << "the missing face was asked for";
        EXPECT_EQ(MissingGlyphs(control, ShownCaption(c.caption)), L"") << WideToUtf8(c.caption);
    }
    form.Close();
    PumpMessages();
}

} // namespace
