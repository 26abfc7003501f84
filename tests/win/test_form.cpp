#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "Dpi.h"
#include "Form.h"
#include "Glyphs.h"
#include "WinTestBed.h"
#include "WindowDriver.h"

namespace {

constexpr FontSpec kOwnFont{kNoSuchFace, SHIFTJIS_CHARSET, 13, true};
constexpr const wchar_t* kEntries[] = {L"yyyy-mm-dd", L"ファイルの先頭", L"yy"};
constexpr const wchar_t* kLater[] = {L"0123456789", L"○○報告書"};

// Each too narrow for its caption in any face, so that the form must grow
// them; one label has a font of its own.
constexpr ControlLayout kControls[] = {
    {ControlKind::Label, 101, 0, 8, 8, 10, 12, L"フォーマット", false},
    {ControlKind::CheckBox, 102, 0, 8, 30, 20, 17, L"常に最前面に表示する(&S)", true},
    {ControlKind::ComboDropDown, 103, 0, 8, 56, 120, 20, L"", true, kEntries},
    {ControlKind::Label, 104, 0, 8, 90, 10, 13, L"使い方はこちら", false, {}, &kOwnFont},
    {ControlKind::DefaultButton, IDOK, 0, 150, 8, 80, 21, L"OK", true},
};
constexpr FormLayout kLayout{L"test", 240, 120, {kNoSuchFace, SHIFTJIS_CHARSET, 12, false}, kControls, 5, kLater};

// The control's place in its form's client area.
RECT PlaceOf(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring Entry(HWND combo, int index)
{
    std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)), L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

class Form : public ::testing::Test {
protected:
    HWND Item(int id) const { return GetDlgItem(form.Handle(), id); }
    void TearDown() override
    {
        form.Close();
        PumpMessages();
    }

    RealSystem real;
    TForm form{real.app, kLayout};
};

TEST_F(Form, IsBuiltWithItsFontsItsEntriesAndEveryCaptionWhole)
{
    for (const ControlLayout& c : kControls) {
        const HWND control = Item(c.id);
        ASSERT_NE(FontOfControl(control), nullptr) << c.id;
        LOGFONTW asked{};
        GetObjectW(FontOfControl(control), sizeof asked, &asked);
        EXPECT_EQ(asked.lfUnderline != 0, c.font == &kOwnFont) << c.id;
        EXPECT_EQ(MissingGlyphs(control, ShownCaption(c.caption)), L"") << c.id;
    }
    EXPECT_GE(PlaceOf(Item(101)).right - PlaceOf(Item(101)).left, TextWidth(Item(101), L"フォーマット"));
    EXPECT_GE(PlaceOf(Item(104)).right - PlaceOf(Item(104)).left, TextWidth(Item(104), L"使い方はこちら"));
    EXPECT_GE(PlaceOf(Item(102)).right - PlaceOf(Item(102)).left,
              TextWidth(Item(102), ShownCaption(L"常に最前面に表示する(&S)")) + CheckGlyphWidth(DpiOf(nullptr)));
    const HWND combo = Item(103);
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Entry(combo, i), kEntries[i]);
    // The texts shown later have glyphs in the form's font too.
    for (const wchar_t* text : kLater)
        EXPECT_EQ(MissingGlyphs(FontOfControl(Item(101)), text), L"") << WideToUtf8(text);
}

TEST_F(Form, ShowingMovesNoControlWhoseTextIsAsBuilt)
{
    std::map<int, RECT> built;
    for (const ControlLayout& c : kControls)
        built[c.id] = PlaceOf(Item(c.id));
    form.Show();
    for (const ControlLayout& c : kControls) {
        const RECT shown = PlaceOf(Item(c.id));
        EXPECT_TRUE(EqualRect(&shown, &built[c.id])) << c.id;
    }
}

TEST_F(Form, ALabelGivenALongerTextBeforeTheShowingGrowsToItThen)
{
    const std::wstring longer = L"フォーマットとサンプルの説明";
    form.Control(101).SetText(longer);
    form.Show();
    EXPECT_GE(PlaceOf(Item(101)).right - PlaceOf(Item(101)).left, TextWidth(Item(101), longer));
}

// Whether the first window is above the second among the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == upper)
            return true;
        if (w == lower)
            return false;
    }
    return false;
}

TEST_F(Form, StaysOnTopOnceShownWhenSetSoWhileHidden)
{
    form.SetOnTop(true);
    form.Show();
    EXPECT_TRUE(form.OnTop());
    // Another window brought to the top stays below it.
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(Above(form.Handle(), other));
    DestroyWindow(other);
}

TEST(FormBuiltOnTop, IsOnTopFromTheStartAndOnceShown)
{
    RealSystem real;
    TForm form(real.app, kLayout, nullptr, true);
    EXPECT_TRUE(form.OnTop());
    form.Show();
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(Above(form.Handle(), other));
    DestroyWindow(other);
    // The style it was built with is the one it holds: setting it back works.
    form.SetOnTop(false);
    EXPECT_FALSE(form.OnTop());
    form.Close();
    PumpMessages();
}

TEST_F(Form, IsNoLongerOnTopWhenShownAgainAfterItWasSetBackWhileHidden)
{
    form.Show();
    form.SetOnTop(true);
    ASSERT_TRUE(form.OnTop());
    ShowWindow(form.Handle(), SW_HIDE);
    form.SetOnTop(false);
    form.Show();
    EXPECT_FALSE(form.OnTop());
}

// A move that Windows answers with another dpi change, sent from inside
// it: the newest suggestion is where the window ends, at the newest dpi,
// and no older rectangle is applied after it.
TEST_F(Form, ADpiChangeSentFromInsideTheMoveForTheLastOneEndsWhereTheNewestSays)
{
    form.Show();
    const auto suggestion = [&](UINT dpi, int left, int top) {
        const SIZE size = FramedSize(form.Handle(), MulDiv(240, dpi, 96), MulDiv(120, dpi, 96), dpi);
        return RECT{left, top, left + size.cx, top + size.cy};
    };
    const RECT first = suggestion(144, 300, 200);
    const RECT newest = suggestion(192, 20, 10);
    bool sent = false;
    int depth = 0;
    int deepest = 0;
    PositionChanges moves(form.Handle(), [&](const WINDOWPOS&) {
        deepest = std::max(deepest, ++depth);
        if (!std::exchange(sent, true)) {
            RECT r = newest;
            SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&r));
        }
        --depth;
    });
    RECT r = first;
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&r));
    ASSERT_TRUE(sent);
    ASSERT_FALSE(moves.changes.empty());
    EXPECT_EQ(deepest, 1) << "moved again from inside a move";
    const WINDOWPOS& last = moves.changes.back();
    EXPECT_EQ(last.x, newest.left);
    EXPECT_EQ(last.y, newest.top);
    EXPECT_EQ(last.cx, newest.right - newest.left);
    EXPECT_EQ(last.cy, newest.bottom - newest.top);
    EXPECT_LE(moves.changes.size(), 2u) << "a move besides the two suggested";
    GetWindowRect(form.Handle(), &r);
    EXPECT_TRUE(EqualRect(&r, &newest));
    EXPECT_EQ(MisplacedFor(form.Handle(), kLayout, 192), L"");
}

// Each move answered with a change back to the other monitor, as a window
// between two monitors can be: the form stops moving, at the dpi Windows
// sent last, instead of following for ever.
TEST_F(Form, ADpiChangeAnsweredAgainAndAgainEndsAfterTwoMovesAtTheNewestDpi)
{
    form.Show();
    int sends = 0;
    UINT newestDpi = 0;
    int depth = 0;
    int deepest = 0;
    PositionChanges moves(form.Handle(), [&](const WINDOWPOS&) {
        deepest = std::max(deepest, ++depth);
        // Bounded, so that a form that follows each one ends too.
        if (sends < 6) {
            ++sends;
            newestDpi = sends % 2 ? 192 : 144;
            const SIZE size = FramedSize(form.Handle(), MulDiv(240, newestDpi, 96), MulDiv(120, newestDpi, 96), newestDpi);
            RECT r{10 * sends, 10 * sends, 10 * sends + size.cx, 10 * sends + size.cy};
            SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(newestDpi, newestDpi), reinterpret_cast<LPARAM>(&r));
        }
        --depth;
    });
    RECT r{300, 200, 700, 500};
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(moves.changes.size(), 2u);
    EXPECT_EQ(deepest, 1) << "moved again from inside a move";
    EXPECT_EQ(MisplacedFor(form.Handle(), kLayout, newestDpi), L"");
}

} // namespace
