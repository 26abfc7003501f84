// The windows' fonts on an English Windows, which lacks the Japanese faces
// that the windows ask for: every character that they show still has a
// glyph in the font that it is drawn with, so none comes out as a box. Run
// in the Western prefix and again in a plain one without its font settings.
#include <windows.h>

#include <utility>
#include <vector>

#include "Glyphs.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "Western.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uOption.h"

namespace {

class WindowFonts : public WesternTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WesternTest::SetUp());
        ResetSettings();
        system.exeName = temp.Utf8() + "tomelo.exe";
    }
    void TearDown() override
    {
        option.reset();
        window.reset();
        PumpMessages();
        ResetSettings();
    }

    RealSystem real;
    System system{{real.clock, real.formatSettings}, real.files, real.copier, real.reporter, real.profiles, ""};
    TempFolder temp;
    std::unique_ptr<TTomelo> window;
    std::unique_ptr<TOption> option;
};

TEST_F(WindowFonts, EveryCharacterOfTheCaptionsHasAGlyph)
{
    window = OpenMainWindow(real.app, system);
    Click(window->rbFile);
    std::vector<std::pair<HWND, std::wstring>> shown;
    const TControl* controls[] = {&window->GroupBox1, &window->rbFolder,     &window->rbFile,    &window->GroupBox2,
                                  &window->Label1,    &window->Label3,       &window->Label7,    &window->DateSample,
                                  &window->chkStayOnTop, &window->btnOption, &window->lblUsage,  &window->btnOk,
                                  &window->btnCancel};
    for (const TControl* c : controls)
        shown.emplace_back(c->Handle(), ShownCaption(c->Text()));
    for (const TComboBox* combo : {&window->DateFormat, &window->cmbDateAddPosition})
        for (int i = 0; i < combo->Count(); ++i)
            shown.emplace_back(combo->Handle(), combo->Item(i));
    // The sample's digits, whatever the date.
    shown.emplace_back(window->DateSample.Handle(), L"0123456789");
    option = std::make_unique<TOption>(real.app, nullptr);
    option->Show();
    for (const TButton* b : {&option->btnShortCut, &option->btnSendTo, &option->btnClose})
        shown.emplace_back(b->Handle(), ShownCaption(b->Text()));

    ASSERT_EQ(ShownCaption(window->chkStayOnTop.Text()), L"常に最前面に表示する(S)");
    for (const auto& [control, text] : shown)
        EXPECT_EQ(MissingGlyphs(control, text), L"") << WideToUtf8(text);
}

} // namespace
