#pragma once
// A top-level window built from a layout table, with one message dispatch:
// a static procedure finds the form and hands every message to Dispatch,
// and no exception crosses the window procedure (it reaches the
// application's error box instead, as in the class library).
#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Controls.h"
#include "DialogManager.h"
#include "Dpi.h"
#include "FontSpec.h"
#include "FormHost.h"
#include "GdiObject.h"

struct FormLayout {
    const wchar_t* caption;
    int clientWidth;
    int clientHeight;
    FontSpec font;
    const ControlLayout* controls;
    size_t controlCount;
    // Texts that the controls show later (a sample), besides their captions
    // and entries: the fonts must have their characters too.
    std::span<const wchar_t* const> mustShow = {};
};

class TForm {
public:
    // Made on top when onTop says so, as SetOnTop would put it. Arranged,
    // before its first showing, for the dpi that monitorDpi gives for the
    // monitor it stands on.
    TForm(FormHost& host, const FormLayout& layout, HWND owner = nullptr, bool onTop = false,
          MonitorDpiFunction monitorDpi = &MonitorDpiAt);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return handle_; }

    // Shows the window; FormShow runs before it is drawn.
    void Show();
    // Shows the window centred on its owner, with the owner disabled, and
    // returns when the window has closed.
    void ShowModal();
    void Close();

    int Left() const;
    int Top() const;
    int Width() const;   // outer size
    int Height() const;
    void SetPosition(int left, int top);

    bool OnTop() const;
    // Changes nothing when the window already has that style; a hidden
    // window keeps it when it is shown.
    void SetOnTop(bool onTop);

    TControl& Control(int id) const;

protected:
    // Every message of the window; the default handling is DefaultHandler.
    virtual LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

    // Runs each time the form is shown (Show, ShowModal), before it is
    // drawn; not when its window comes back with its owner.
    virtual void FormShow() {}

    // The control of that id as the kind its layout made it.
    template <typename T>
    T& ControlAs(int id) const { return dynamic_cast<T&>(Control(id)); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The layout's client size at dpi, framed at dpi.
    SIZE OuterSizeAt(UINT dpi) const;
    // WM_DPICHANGED: the fonts and places for dpi, then one move to where
    // Windows suggests.
    void DpiChanged(UINT dpi, const RECT& suggested);
    // The fonts and the controls' places for dpi; the window keeps its size.
    void ApplyDpi(UINT dpi);
    // Before the first showing: at the dpi of the monitor it stands on,
    // with every control grown to its text of now.
    void Arrange();
    // The layout's fonts at dpi_, each with every character of mustShow.
    std::map<const FontSpec*, Font> MakeFonts(const std::wstring& mustShow) const;
    HFONT FontOf(const ControlLayout& control) const;
    // Each control grown to its text where it must be, in its font; with
    // newFonts, given that font first.
    void FitControls(bool newFonts);
    std::wstring TextShown() const;
    void GroupRadioButtons();
    HBRUSH BrushFor(HWND control, HDC dc);

    FormHost& host_;
    const FormLayout& layout_;
    MonitorDpiFunction monitorDpi_;
    HWND handle_ = nullptr;
    bool onTop_ = false;
    bool modal_ = false;
    bool arranged_ = false;
    UINT dpi_ = 0;   // the fonts' and places'
    // A dpi change that Windows sent while the form was moving for the one
    // before, and whether it is moving.
    struct DpiChange {
        UINT dpi;
        RECT suggested;
    };
    std::optional<DpiChange> pendingDpiChange_;
    bool movingForDpi_ = false;
    std::vector<std::unique_ptr<TControl>> controls_;
    // Where each control was last put, in the client area.
    std::vector<RECT> placed_;
    TDialogManager dialog_{controls_};
    std::map<const FontSpec*, Font> fonts_;
    std::map<COLORREF, Brush> brushes_;
};
