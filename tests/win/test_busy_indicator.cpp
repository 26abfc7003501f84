// While the program works for a window it shows the wait cursor over the
// window and its controls, and a busy taskbar button only once Windows has
// said that the button exists.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "BusyIndicator.h"

namespace {

std::vector<TBPFLAG> buttonCalls;

void RecordButton(HWND, TBPFLAG state)
{
    buttonCalls.push_back(state);
}

LRESULT CALLBACK IndicatedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* busy = reinterpret_cast<BusyIndicator*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        if (LRESULT result = 0; busy->Answer(message, wParam, lParam, result))
            return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window with an arrow for its class cursor and one button,
// whose messages go to its indicator first, as the program's windows do.
class IndicatedWindow {
public:
    IndicatedWindow()
    {
        static const ATOM atom = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &IndicatedProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.lpszClassName = L"TomeloBusyIndicatorTest";
            return RegisterClassExW(&wc);
        }();
        window = CreateWindowExW(0, MAKEINTATOM(atom), L"busy", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        button = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, window, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        busy.Attach(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&busy));
    }
    ~IndicatedWindow()
    {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    IndicatedWindow(const IndicatedWindow&) = delete;
    IndicatedWindow& operator=(const IndicatedWindow&) = delete;

    BusyIndicator busy{&RecordButton};
    HWND window = nullptr;
    HWND button = nullptr;
};

// The cursor that a window under the mouse sets, with the hit-test code
// that the system gives (HTERROR over a disabled window, as the main window
// is while a drop is copied).
HCURSOR CursorOver(HWND window, WORD hitTest)
{
    SetCursor(nullptr);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hitTest, WM_MOUSEMOVE));
    return GetCursor();
}

TEST(BusyIndicator, TheWaitCursorStandsOverTheWindowAndItsControlsWhileBusyAndTheClassCursorAfter)
{
    IndicatedWindow w;
    const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_TRUE(w.window && w.button);
    EXPECT_EQ(CursorOver(w.window, HTCLIENT), arrow);
    EXPECT_EQ(CursorOver(w.button, HTCLIENT), arrow);
    ShowBusy(w.window, true);
    EXPECT_TRUE(w.busy.Busy());
    for (const HWND under : {w.window, w.button}) {
        for (const WORD hitTest : {static_cast<WORD>(HTCLIENT), static_cast<WORD>(HTERROR)}) {
            EXPECT_EQ(CursorOver(under, hitTest), wait) << (under == w.window ? "window" : "button") << " " << hitTest;
        }
    }
    ShowBusy(w.window, false);
    EXPECT_FALSE(w.busy.Busy());
    EXPECT_EQ(CursorOver(w.window, HTCLIENT), arrow);
    EXPECT_EQ(CursorOver(w.button, HTCLIENT), arrow);
}

TEST(BusyIndicator, TheTaskbarButtonIsToldOnlyAfterTaskbarButtonCreated)
{
    enum Event { Busy, Done, ButtonCreated };
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<TBPFLAG> calls;
    };
    const Case cases[] = {
        {"no button yet", {Busy, Done}, {}},
        {"the button first", {ButtonCreated, Busy, Done}, {TBPF_INDETERMINATE, TBPF_NOPROGRESS}},
        {"the button made while busy", {Busy, ButtonCreated, Done}, {TBPF_INDETERMINATE, TBPF_NOPROGRESS}},
        {"the button alone", {ButtonCreated}, {}},
        {"the Explorer started anew while busy", {ButtonCreated, Busy, ButtonCreated}, {TBPF_INDETERMINATE, TBPF_INDETERMINATE}},
    };
    const UINT buttonCreated = RegisterWindowMessageW(L"TaskbarButtonCreated");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndicatedWindow w;
        buttonCalls.clear();
        for (const Event event : c.events) {
            if (event == ButtonCreated)
                SendMessageW(w.window, buttonCreated, 0, 0);
            else
                ShowBusy(w.window, event == Busy);
        }
        EXPECT_EQ(buttonCalls, c.calls);
    }
}

} // namespace
