#include "WholeForm.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Dpi.h"
#include "GdiObject.h"
#include "Glyphs.h"
#include "WinText.h"
#include "WindowDriver.h"

namespace {

// A system metric as Windows gives it at dpi (Windows 10 on); before, at the
// system's dpi, the only one there is.
int MetricAt(int index, UINT dpi)
{
    using ForDpi = int(WINAPI*)(int, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return forDpi ? forDpi(index, dpi) : GetSystemMetrics(index);
}

int AverageCharWidth(HWND control)
{
    const WindowDc dc(control);
    const Selection selected(dc.Get(), FontOfControl(control));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    return metrics.tmAveCharWidth;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)), L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

std::wstring Entry(HWND combo, int index)
{
    std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)), L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

std::wstring Size(int width, int height)
{
    return std::to_wstring(width) + L"×" + std::to_wstring(height);
}

// The room where a control draws its texts, and the texts.
struct TextRoom {
    int width;
    int height;
    std::vector<std::wstring> texts;
};

TextRoom RoomOf(HWND control, const ControlLayout& c, UINT dpi)
{
    RECT client;
    GetClientRect(control, &client);
    TextRoom room{client.right, client.bottom, {WindowText(control)}};
    switch (c.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton:
        room.width -= 2 * MetricAt(SM_CXEDGE, dpi);
        room.height -= 2 * MetricAt(SM_CYEDGE, dpi);
        break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: room.width -= MetricAt(SM_CXMENUCHECK, dpi); break;
    case ControlKind::GroupBox: room.width -= 2 * AverageCharWidth(control); break;
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropDownList: {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(control, &info);
        room.width = info.rcItem.right - info.rcItem.left;
        room.height = info.rcItem.bottom - info.rcItem.top;
        const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            room.texts.push_back(Entry(control, i));
        break;
    }
    case ControlKind::Label:
    case ControlKind::Panel: break;
    }
    return room;
}

} // namespace

::testing::AssertionResult WholeAt(HWND form, const FormLayout& layout, UINT dpi)
{
    std::wstring out;
    const int width = Scale(layout.clientWidth, dpi);
    const int height = Scale(layout.clientHeight, dpi);
    // Wine keeps a window's frame, and the arrow of a combo box, at the dpi
    // that the window was made at, whatever the dpi that it was sent since.
    const UINT own = DpiOf(form);
    int right = width;
    int bottom = height;
    if (own == dpi) {
        RECT client;
        GetClientRect(form, &client);
        if (std::abs(client.right - width) > 1 || std::abs(client.bottom - height) > 1)
            out += L"client area " + Size(client.right, client.bottom) + L", the layout's " + Size(width, height) +
                   L"\n";
        // Inside both: the client area that the window has, and the one it
        // should have.
        right = std::min(right, static_cast<int>(client.right));
        bottom = std::min(bottom, static_cast<int>(client.bottom));
    } else {
        RECT outer;
        GetWindowRect(form, &outer);
        const SIZE framed = FramedSize(form, width, height, dpi);
        if (std::abs(outer.right - outer.left - framed.cx) > 1 || std::abs(outer.bottom - outer.top - framed.cy) > 1)
            out += L"window " + Size(outer.right - outer.left, outer.bottom - outer.top) + L", the layout's framed " +
                   Size(framed.cx, framed.cy) + L"\n";
    }
    for (size_t i = 0; i < layout.controlCount; ++i) {
        const ControlLayout& c = layout.controls[i];
        const HWND control = GetDlgItem(form, c.id);
        const std::wstring name = std::to_wstring(c.id) + L" \"" + c.caption + L"\"";
        if (!control) {
            out += name + L": missing\n";
            continue;
        }
        RECT r;
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        if (r.left < 0 || r.top < 0 || r.right > right || r.bottom > bottom)
            out += name + L": at " + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"–" +
                   std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom) + L", outside the client area " +
                   Size(right, bottom) + L"\n";
        TextRoom room = RoomOf(control, c, dpi);
        if (IsCombo(c))
            room.width += MetricAt(SM_CXVSCROLL, own) - MetricAt(SM_CXVSCROLL, dpi);
        for (const std::wstring& text : room.texts) {
            if (text.empty())
                continue;
            const SIZE size = TextSize(control, text);
            if (size.cx > room.width || size.cy > room.height)
                out += name + L": \"" + text + L"\" takes " + Size(size.cx, size.cy) + L", the control has " +
                       Size(room.width, room.height) + L"\n";
        }
    }
    if (out.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << dpi << " dpi:\n" << WideToUtf8(out);
}
