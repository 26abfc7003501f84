/*
 * Drives and inspects the program's real windows from a test on the same thread: it sends or posts
 * input, runs the message loop, imitates dpi changes and drops, and reads back layouts and pixels.
 * Sent messages are handled before the call returns, while posted keys wait until a loop such as
 * ProcessQueuedMessages or a modal one takes them. TimerSteps and PositionChanges each reach their
 * object from a plain Windows callback through one static pointer, so only one object of each type
 * may live at a time. Both picture functions share CaptureWindow, whose empty bits mean failure.
 */
#include "WindowDriver.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include "Application.h"
#include "Controls.h"
#include "Dpi.h"
#include "Glyphs.h"
#include "PictureDc.h"
#include "uGlobal.h"
#include "uMain.h"

#include <fstream>
#include <filesystem>

void PumpMessages()
{
    MSG msg;
    // Messages posted by the handlers are taken too, so the loop ends only once the queue is
    // empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TypeText(HWND window, const std::wstring& text)
{
    // Sent straight to the window, with no key messages or translation, so a control character
    // such as \b arrives as a typed backspace.
    for (wchar_t c : text)
        SendMessageW(window, WM_CHAR, c, 1);
}

void TypeAtEnd(HWND comboBox, const std::wstring& text)
{
    HWND edit = ComboEdit(comboBox);
    // The edit field clamps both ends to its text length, which leaves the caret after the last
    // character and nothing selected to be overwritten.
    SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    TypeText(edit, text);
}

void Click(const TControl& control)
{
    // The button's click handler has run by the time this returns, including any modal loop it
    // opens.
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
}

std::unique_ptr<TTomelo> OpenMainWindow(TApplication& application, const System& sys, MonitorList monitors,
                                        MonitorDpiFunction monitorDpi)
{
    ReadSettings(sys);
    auto window = std::make_unique<TTomelo>(application, sys, std::move(monitors), monitorDpi);
    window->Show();
    return window;
}

void PostKey(HWND focus, UINT message, WPARAM key)
{
    // The repeat count, and for a system key the Alt key held down.
    const LPARAM flags = message == WM_SYSCHAR || message == WM_SYSKEYDOWN ? (1 | (1 << 29)) : 1;
    // For a system key the flags are 0x20000001: repeat count 1 and bit 29.
    PostMessageW(focus, message, key, flags);
}

void ProcessQueuedMessages(TApplication& application)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        application.ProcessMessage(msg);
}

TimerSteps::TimerSteps(std::vector<std::function<void()>> steps) : steps_(std::move(steps))
{
    // Set before the timer starts, since a timer callback is handed no pointer of ours.
    active_ = this;
    // Without a window the id passed in is ignored; the returned one is what KillTimer needs.
    timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &TimerSteps::OnTimer);
}

TimerSteps::~TimerSteps()
{
    // A tick already queued can still arrive after this, and then finds active_ null and does
    // nothing.
    KillTimer(nullptr, timer_);
    active_ = nullptr;
}

void CALLBACK TimerSteps::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    TimerSteps* self = active_;
    if (!self || self->Done())
        return;
    // Counted first: a step may start a modal loop that ticks again.
    const size_t step = self->next_++;
    // If step 0 opens a message box, next_ is already 1, so the box's own loop runs step 1, which
    // can answer the box before step 0 returns.
    self->steps_[step]();
}

HWND ComboEdit(HWND combo)
{
    COMBOBOXINFO info{};
    // The call fails unless the size is set; info then stays zeroed and the result is null.
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

void PickNextEntry(HWND combo)
{
    SetFocus(combo);
    // The combo box handles the key itself and notifies its parent, which CB_SETCURSEL would not
    // do.
    SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 1);
}

HDROP MakeDrop(const std::vector<std::wstring>& names)
{
    // Every name ends in a zero, the list in a second one; an empty list
    // is two zeros.
    size_t chars = names.empty() ? 2 : 1;
    // For "a" and "bc" this makes 1 + 2 + 3 = 6 characters: a, 0, b, c, 0, 0.
    for (const auto& n : names)
        chars += n.size() + 1;
    // GHND zeroes the memory, so the closing zeros are already there and the loop below only steps
    // over them.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    auto* out = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(files) + sizeof(DROPFILES));
    for (const auto& n : names) {
        std::copy(n.begin(), n.end(), out);
        out += n.size() + 1;
    }
    GlobalUnlock(memory);
    // Nothing here frees the block; it passes to the caller, and DragFinish releases it.
    return static_cast<HDROP>(memory);
}

SIZE FramedSize(HWND window, int width, int height, UINT dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    // Looked up by name once, and null where the system lacks it; the fallback below then frames
    // without regard to dpi.
    static const auto adjust = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT r{0, 0, width, height};
    if (!adjust || !adjust(&r, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    // The frame pushes left and top below zero, so the size is a difference: with 8-pixel sides, a
    // client width of 200 runs from -8 to 208, giving 216.
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void ChangeDpiAsWindowsDoes(HWND form, UINT dpi)
{
    RECT suggested;
    GetWindowRect(form, &suggested);
    SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
    // Unanswered, Windows scales the window's size.
    if (!SendMessageW(form, kWmGetDpiScaledSize, dpi, reinterpret_cast<LPARAM>(&size))) {
        // The form's dpi must be read before WM_DPICHANGED. From 96 to 144, a width of 400 becomes
        // 600.
        const UINT now = DpiOf(form);
        size = SIZE{MulDiv(size.cx, static_cast<int>(dpi), static_cast<int>(now)),
                    MulDiv(size.cy, static_cast<int>(dpi), static_cast<int>(now))};
    }
    suggested.right = suggested.left + size.cx;
    suggested.bottom = suggested.top + size.cy;
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

void ExpectDpiScaledSizes(HWND form, std::initializer_list<ClientSizeAt> sizes)
{
    for (const ClientSizeAt& c : sizes) {
        // The size that the move would give without an answer.
        SIZE size{1234, 567};
        // An unanswered request fails here, and the dpi in the message tells which entry it was.
        EXPECT_TRUE(SendMessageW(form, kWmGetDpiScaledSize, c.dpi, reinterpret_cast<LPARAM>(&size))) << c.dpi;
        const SIZE wanted = FramedSize(form, c.width, c.height, c.dpi);
        EXPECT_EQ(size.cx, wanted.cx) << c.dpi;
        EXPECT_EQ(size.cy, wanted.cy) << c.dpi;
    }
}

std::wstring MisplacedFor(HWND form, const FormLayout& layout, UINT dpi)
{
    const auto scale = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    std::wstring misplaced;
    for (size_t i = 0; i < layout.controlCount; ++i) {
        const ControlLayout& c = layout.controls[i];
        // A control in a group box is its sibling, placed from its corner.
        int left = c.left;
        int top = c.top;
        // Offsets are added before scaling, so rounding happens once: 5 + 5 at 120 dpi gives 12.5,
        // hence 13, where scaling each alone would give 6 + 6 = 12. Only one level of parent is
        // followed.
        for (size_t k = 0; c.parentId && k < layout.controlCount; ++k)
            if (layout.controls[k].id == c.parentId) {
                left += layout.controls[k].left;
                top += layout.controls[k].top;
            }
        const HWND control = GetDlgItem(form, c.id);
        RECT r;
        GetWindowRect(control, &r);
        // Two points make up the rectangle, so both corners go from screen to client coordinates.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        const bool grows = c.kind == ControlKind::Label || HasCheckGlyph(c);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        const bool widthRight = grows ? width >= scale(c.width) : width == scale(c.width);
        const bool heightRight = IsCombo(c) || (grows ? height >= scale(c.height) : height == scale(c.height));
        LOGFONTW font{};
        GetObjectW(FontOfControl(control), sizeof font, &font);
        // A negative lfHeight means character height. A layout height of 11 at 144 dpi gives 16.5,
        // rounded to 17, so -17 is expected.
        const int fontHeight = -scale((c.font ? *c.font : layout.font).height);
        if (r.left != scale(left) || r.top != scale(top) || !widthRight || !heightRight || font.lfHeight != fontHeight) {
            misplaced += std::to_wstring(c.id) + L": " + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) +
                         L" " + std::to_wstring(width) + L"x" + std::to_wstring(height) + L" font " +
                         std::to_wstring(font.lfHeight) + L"; the layout's " + std::to_wstring(scale(left)) + L"," +
                         std::to_wstring(scale(top)) + L" " + std::to_wstring(scale(c.width)) + L"x" +
                         std::to_wstring(scale(c.height)) + L" font " + std::to_wstring(fontHeight) + L"\n";
        }
    }
    return misplaced;
}

PositionChanges::PositionChanges(HWND window, std::function<void(const WINDOWPOS&)> onChange)
    : window_(window),
      previous_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC))),
      onChange_(std::move(onChange))
{
    // Must precede the subclassing, because Proc uses active_ without a null check.
    active_ = this;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
}

PositionChanges::~PositionChanges()
{
    // The old procedure goes back first; clearing active_ before that would let a message reach
    // Proc with no object.
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    active_ = nullptr;
}

LRESULT CALLBACK PositionChanges::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PositionChanges* self = active_;
    // The window handles the message first, so onChange sees it already settled. A move made
    // during that handling is recorded before the outer one.
    const LRESULT result = CallWindowProcW(self->previous_, window, message, wParam, lParam);
    if (message == WM_WINDOWPOSCHANGED) {
        // Copied because lParam's data lasts only for the message, and because onChange may move
        // the window again and make the changes vector reallocate.
        const WINDOWPOS position = *reinterpret_cast<const WINDOWPOS*>(lParam);
        self->changes.push_back(position);
        if (self->onChange_)
            self->onChange_(position);
    }
    return result;
}

namespace {

// The screen's pixels under a window, as the rows of a bottom-up 24-bit DIB.
struct ScreenBits {
    int width = 0;
    int height = 0;
    DWORD stride = 0;
    BITMAPINFOHEADER header{};
    std::string bits;
};

ScreenBits CaptureWindow(HWND window, bool repaintFirst = true)
{
    // Paints the window and its children before returning, so the copy below does not catch stale
    // content.
    if (repaintFirst)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    RECT r;
    GetWindowRect(window, &r);
    ScreenBits shot;
    shot.width = r.right - r.left;
    shot.height = r.bottom - r.top;
    // DIB rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    shot.stride = ((shot.width * 3 + 3) / 4) * 4;
    const WindowDc screen(nullptr);
    const MemoryDc memory(screen.Get());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = shot.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    shot.header = info.bmiHeader;
    void* bits = nullptr;
    const Bitmap bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The size is already filled in here, so callers test bits, not width or height, for failure.
    if (!bits)
        return shot;
    // Declared after the bitmap and so destroyed before it, as GDI does not delete a bitmap still
    // selected into a device context.
    const Selection selected(memory.Get(), bitmap.Get());
    if (repaintFirst) {
        // Copies whatever the screen shows in that rectangle, so another window lying on top would
        // be in the picture.
        BitBlt(memory.Get(), 0, 0, shot.width, shot.height, screen.Get(), r.left, r.top, SRCCOPY);
    } else {
        // Not the screen, which shows the window's pixels only once the
        // display has been handed them.
        HDC own = GetWindowDC(window);
        // A window DC starts at the outer corner, title bar included, hence 0, 0 rather than the
        // screen position.
        BitBlt(memory.Get(), 0, 0, shot.width, shot.height, own, 0, 0, SRCCOPY);
        ReleaseDC(window, own);
    }
    // GDI may batch drawing; the pixels can be read directly only after a flush.
    GdiFlush();
    shot.bits.assign(static_cast<const char*>(bits), shot.stride * shot.height);
    return shot;
}

} // namespace

bool SaveWindowPicture(HWND window, const std::wstring& path)
{
    const ScreenBits shot = CaptureWindow(window);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // Pixels start at byte 14 + 40 = 54. The rows are already bottom-up and padded as a BMP stores
    // them.
    file.bfOffBits = sizeof file + sizeof shot.header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + shot.bits.size());
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&shot.header), sizeof shot.header);
    out.write(shot.bits.data(), static_cast<std::streamsize>(shot.bits.size()));
    // A failed capture still leaves a file holding just the headers, but reports false.
    return !shot.bits.empty() && out.good();
}

bool CaptionButtonsCanBeDrawn()
{
    // GDI substitutes another font for a missing one without an error, so the face actually
    // obtained is compared.
    return FaceOf(MakeFont(L"Marlett", SYMBOL_CHARSET, 13, 96).Get()) == L"Marlett";
}

WindowPicture TakeWindowPicture(HWND window, bool repaintFirst)
{
    const ScreenBits shot = CaptureWindow(window, repaintFirst);
    WindowPicture picture;
    if (shot.bits.empty())
        return picture;
    picture.width = shot.width;
    picture.height = shot.height;
    picture.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y) {
        // Turns the bottom-up rows round: at height 100, y = 0 reads stored row 99. Unsigned bytes
        // keep values above 127 from going negative in the shifts.
        const auto* row = reinterpret_cast<const unsigned char*>(shot.bits.data()) + (shot.height - 1 - y) * shot.stride;
        // Each pixel is stored blue, green, red: bytes 10, 20, 30 (hex) become 0x302010.
        for (int x = 0; x < shot.width; ++x)
            picture.pixels.push_back(row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x]);
    }
    return picture;
}

std::vector<std::string> RecordingCopier::Sources() const
{
    std::vector<std::string> sources;
    // Drops the last zero-terminated name's zero and the list's: "a.txt" with both is 7 characters
    // and comes back as 5. With several names, the zeros between them stay.
    for (const ShellRequest& r : requests)
        sources.push_back(r.from.substr(0, r.from.size() - 2));
    return sources;
}
