#pragma once
// Drives real windows the way a user would, through their own messages.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "Monitors.h"
#include "Copier.h"
#include "Forwarding.h"
#include "System.h"

class TApplication;
class TControl;
class TTomelo;

// Handles every message waiting for this thread, WM_QUIT included.
void PumpMessages();

// Types text into a window (an edit field) at its caret, one WM_CHAR each.
void TypeText(HWND window, const std::wstring& text);
// Types text at the end of a combo box's edit field.
void TypeAtEnd(HWND comboBox, const std::wstring& text);
// Presses a button or a box as a click does.
void Click(const TControl& control);

// Starts the main window as the program does: settings read, then the
// window made and shown.
// Monitors other than the real ones (and their dpi) make it stand on those.
std::unique_ptr<TTomelo> OpenMainWindow(TApplication& application, const System& sys,
                                        MonitorList monitors = &DisplayMonitors,
                                        MonitorDpiFunction monitorDpi = &MonitorDpiAt);

// A key as the keyboard hands it to the window with the focus: into this
// thread's queue, for the program's own message loop to take.
void PostKey(HWND focus, UINT message, WPARAM key);

// Takes every queued message through the program's own message step.
void ProcessQueuedMessages(TApplication& application);

// Runs one step on each tick of this thread's timer, inside whatever
// message loop is running (the run loop, a modal loop, a message box's),
// until the steps are done. A tick comes only when no posted message waits,
// so each step sees what the keys posted by the one before have done.
class TimerSteps {
public:
    explicit TimerSteps(std::vector<std::function<void()>> steps);
    ~TimerSteps();
    TimerSteps(const TimerSteps&) = delete;
    TimerSteps& operator=(const TimerSteps&) = delete;

    bool Done() const { return next_ == steps_.size(); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static inline TimerSteps* active_ = nullptr;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

// The edit field inside a combo box with one.
HWND ComboEdit(HWND combo);

// Picks the entry below the current one with the arrow key, as a user does.
void PickNextEntry(HWND combo);

// A drop of these names, as the shell hands it to WM_DROPFILES.
HDROP MakeDrop(const std::vector<std::wstring>& names);

// A window's picture from the screen, saved as a 24-bit BMP.
bool SaveWindowPicture(HWND window, const std::wstring& path);

// Whether the title bar's buttons can be drawn: their glyphs come from the
// Marlett font, and a system without it shows letters in their place.
bool CaptionButtonsCanBeDrawn();

// A window's pixels as the screen shows them, 0xRRGGBB, rows from the top;
// empty when they could not be taken.
struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Painted anew first and taken from the screen, unless repaintFirst is
// false: then the window's own pixels as the program left them.
WindowPicture TakeWindowPicture(HWND window, bool repaintFirst = true);

// Sent to a top-level window before WM_DPICHANGED, from Windows 10 1703 on;
// MinGW's headers name it only for newer targets.
constexpr UINT kWmGetDpiScaledSize = 0x02E4;

// The outer size that Windows gives a window of this one's styles whose
// client area is width × height at dpi (AdjustWindowRectExForDpi where the
// system has it).
SIZE FramedSize(HWND window, int width, int height, UINT dpi);

// A dpi change as Windows sends it when the form goes onto a monitor of
// that dpi: the size asked first (kWmGetDpiScaledSize; unanswered, the
// window's scaled), then WM_DPICHANGED suggesting it where the form stands.
void ChangeDpiAsWindowsDoes(HWND form, UINT dpi);

// A form's client size at one dpi, as its layout gives it there.
struct ClientSizeAt {
    UINT dpi;
    int width;
    int height;
};
// Asks the form for its size at each dpi, as Windows asks before a dpi
// change (kWmGetDpiScaledSize), and expects that client size framed at
// that dpi.
void ExpectDpiScaledSizes(HWND form, std::initializer_list<ClientSizeAt> sizes);

// What differs, control by control, from the layout scaled to dpi: the
// place in the form's client area, the size (at least it, for the controls
// that grow to their text; a combo box's height is its own), and the font's
// character height. Empty when every control is as the layout puts it.
std::wstring MisplacedFor(HWND form, const FormLayout& layout, UINT dpi);

// Each WM_WINDOWPOSCHANGED of a window while it lives, through a subclass;
// onChange, where given, runs inside each, after it is recorded.
class PositionChanges {
public:
    explicit PositionChanges(HWND window, std::function<void(const WINDOWPOS&)> onChange = {});
    ~PositionChanges();
    PositionChanges(const PositionChanges&) = delete;
    PositionChanges& operator=(const PositionChanges&) = delete;

    std::vector<WINDOWPOS> changes;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static inline PositionChanges* active_ = nullptr;
    HWND window_;
    WNDPROC previous_;
    std::function<void(const WINDOWPOS&)> onChange_;
};

// Records each copy request on its way to the real shell.
class RecordingCopier final : public ForwardingCopier {
public:
    using ForwardingCopier::ForwardingCopier;
    ShellResult FileOperation(const ShellRequest& r) override
    {
        requests.push_back(r);
        return ForwardingCopier::FileOperation(r);
    }

    // The source of each request, without its closing zeros.
    std::vector<std::string> Sources() const;

    std::vector<ShellRequest> requests;
};
