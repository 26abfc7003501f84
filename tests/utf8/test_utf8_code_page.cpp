// The program's settings and eras in a process whose code page is UTF-8 (the
// manifest asks for it), as on a Windows set to UTF-8 for every program.
#include <gtest/gtest.h>

#include <windows.h>

#include "DialogAnswerer.h"
#include "TestSystem.h"
#include "WinFormatSettings.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "uGlobal.h"
#include "uMain.h"

namespace {

class Utf8CodePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manifest's activeCodePage works from Windows 10 1903 on.
        SKIP_UNLESS_CODE_PAGE(CP_UTF8);
        ResetSettings();
        real.system.exeName = temp.Utf8() + "tomelo.exe";
    }
    void TearDown() override { ResetSettings(); }

    RealSystem real;
    TempFolder temp;
};

TEST_F(Utf8CodePage, EveryEraIsShown)
{
    std::vector<std::string> names;
    for (const Era& era : LoadFormatSettings().eras)
        names.push_back(era.name);
    EXPECT_EQ(names, (std::vector<std::string>{"明治", "大正", "昭和", "平成", "令和"}));
    EXPECT_EQ(MakeDateText("ggee'年'", real.system), "平成16年");
}

TEST_F(Utf8CodePage, AJapaneseFormatTypedAndStoredByOkReadsBackWhole)
{
    // 한 and – are outside code page 932; on UTF-8 every character is kept.
    const std::wstring typed = L"yyyy'年'mm'月'dd'日' gg '–한'";
    std::unique_ptr<TTomelo> window = OpenMainWindow(real.app, real.system);
    HWND edit = ComboEdit(window->DateFormat.Handle());
    SendMessageW(edit, EM_SETSEL, 0, -1);
    TypeText(edit, L"\b");
    DialogAnswerer answerer;
    TypeAtEnd(window->DateFormat.Handle(), typed);
    EXPECT_TRUE(answerer.Dialogs().empty()) << "a character of the format was refused";
    EXPECT_EQ(window->DateFormat.Text(), typed);
    Click(window->btnOk);
    PumpMessages();
    EXPECT_TRUE(answerer.Dialogs().empty());
    window.reset();

    const std::string pattern = WideToUtf8(typed);
    // On disk in the code page, which here is UTF-8.
    EXPECT_NE(ReadBytes(temp.Wide() + L"tomelo.ini").find("DateFormat=" + pattern), std::string::npos);
    ResetSettings();
    ReadSettings(real.system);
    EXPECT_EQ(DateFormat, pattern);
    EXPECT_EQ(MakeDateText(DateFormat, real.system), "2004年02月14日 平成 –한");
}

} // namespace
