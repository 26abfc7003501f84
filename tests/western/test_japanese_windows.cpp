// The program's Japanese windows on an English Windows: every text reads
// back exactly through the wide calls, and the pictures show them.
#include <windows.h>
#include <commctrl.h>

#include "Version.h"
#include "DialogAnswerer.h"
#include "OptionLayout.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "Western.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uOption.h"

namespace {

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring ItemOf(HWND combo, int index)
{
    std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// Where the pictures go: TOMELO_PICTURES when set (ctest sets it under
// Wine), else the test's own temporary folder.
std::wstring PictureFolder(const TempFolder& temp)
{
    if (const wchar_t* dir = _wgetenv(L"TOMELO_PICTURES"))
        return dir;
    return temp.Wide() + L"pictures";
}

class JapaneseWindows : public WesternTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WesternTest::SetUp());
        ResetSettings();
        system.exeName = temp.Utf8() + "tomelo.exe";
        ini = temp.Wide() + L"tomelo.ini";
    }
    void TearDown() override
    {
        option.reset();
        window.reset();
        PumpMessages();
        ResetSettings();
    }
    void Open() { window = OpenMainWindow(real.app, system); }
    void Type(const std::wstring& text) { TypeAtEnd(window->DateFormat.Handle(), text); }

    RealSystem real;
    System system{{real.clock, real.formatSettings}, real.files, real.copier, real.reporter, real.profiles, ""};
    TempFolder temp;
    std::wstring ini;
    std::unique_ptr<TTomelo> window;
    std::unique_ptr<TOption> option;
};

TEST_F(JapaneseWindows, TheMainWindowsTextsReadBackExactly)
{
    Open();
    Click(window->rbFile);
    ASSERT_TRUE(IsWindowUnicode(window->Handle()));
    const struct {
        HWND control;
        const wchar_t* text;
    } texts[] = {
        {window->Handle(), L"トメロ… Ver" TOMELO_VERSION},
        {window->GroupBox1.Handle(), L"履歴の作成方法"},
        {window->rbFolder.Handle(), L"日付でフォルダを作成する(&L)"},
        {window->rbFile.Handle(), L"ファイル名に日付をつける(&I)"},
        {window->GroupBox2.Handle(), L"日付フォーマット"},
        {window->Label1.Handle(), L"フォーマット"},
        {window->Label3.Handle(), L"付加位置"},
        {window->cmbDateAddPosition.Handle(), L"ファイルの先頭"},
        {window->Label7.Handle(), L"サンプル"},
        {window->DateSample.Handle(), L"2004-02-14○○報告書"},
        {window->chkStayOnTop.Handle(), L"常に最前面に表示する(&S)"},
        {window->btnOption.Handle(), L"拡張設定(&O)"},
        {window->lblUsage.Handle(), L"使い方はこちら"},
        {window->btnCancel.Handle(), L"キャンセル"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(TextOf(t.control), t.text);
    EXPECT_EQ(ItemOf(window->cmbDateAddPosition.Handle(), 1), L"ファイルの最後");
    EXPECT_EQ(window->UsageHint().Text(), L"世代管理を行ないたいファイルを、\r\n"
                                          L"この画面、又はショートカット上にドラッグ&ドロップして下さい。\r\n"
                                          L"日付を付加した「ファイル/フォルダ」が作成されます。");

    const std::wstring folder = PictureFolder(temp);
    CreateDirectoryW(folder.c_str(), nullptr);
    EXPECT_TRUE(SaveWindowPicture(window->Handle(), folder + L"\\main-window-western.bmp"));
}

TEST_F(JapaneseWindows, TheDialogsTextsReadBackExactly)
{
    option = std::make_unique<TOption>(real.app, nullptr);
    option->Show();
    EXPECT_EQ(TextOf(option->Handle()), L"拡張設定");
    EXPECT_EQ(TextOf(option->btnShortCut.Handle()), L"デスクトップにショートカットを作成する");
    EXPECT_EQ(TextOf(option->btnSendTo.Handle()), L"右クリックメニューの「送る」に追加する");
    EXPECT_EQ(TextOf(option->btnClose.Handle()), L"閉じる");
    EXPECT_EQ(option->SCMake.SCName, "トメロ・・");

    PumpMessages();
    const std::wstring folder = PictureFolder(temp);
    CreateDirectoryW(folder.c_str(), nullptr);
    EXPECT_TRUE(SaveWindowPicture(option->Handle(), folder + L"\\option-dialog-western.bmp"));
}

TEST_F(JapaneseWindows, APatternCharacterThisCodePageCannotHoldIsRefusedAndOneItHoldsIsStored)
{
    Open();
    {
        DialogAnswerer answerer;
        Type(L"年");
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
        EXPECT_EQ(answerer.Dialogs()[0].text, L"年 はこの Windows の文字コードで表せないため、フォーマットに使用できません。");
        EXPECT_EQ(answerer.Dialogs()[0].owner, window->Handle());
        EXPECT_EQ(window->DateFormat.Text(), L"yyyy-mm-dd");
        EXPECT_EQ(DateFormat, "yyyy-mm-dd");
    }
    // The Japanese code page lacks é; this one holds it, and the file keeps
    // it as the single byte of code page 1252.
    DialogAnswerer answerer;
    Type(L"é");
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(window->DateSample.Text(), L"2004-02-14é");
    Click(window->btnOk);
    PumpMessages();
    EXPECT_NE(ReadBytes(ini).find("DateFormat=yyyy-mm-dd\xE9\r\n"), std::string::npos) << ReadBytes(ini);
}

} // namespace
