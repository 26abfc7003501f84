#include "Form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ClassIcons.h"
#include "DialogManager.h"
#include "Dpi.h"
#include "FontChoice.h"
#include "ScopedFlag.h"
#include "StartupPhases.h"

namespace {

constexpr wchar_t kFormClass[] = L"TomeloForm";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;   // a dialog frame
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
// Sent before WM_DPICHANGED from Windows 10 1703 on; MinGW's headers name it
// only for newer targets than the program's.
constexpr UINT kGetDpiScaledSize = 0x02E4;
// A form that Windows keeps sending between two monitors stops moving after
// this many moves of one change, at the newest dpi.
constexpr int kMaxDpiMoves = 2;

// A combo box's window also holds its dropped-down list.
constexpr int kComboListHeight = 160;
constexpr int kComboEntryHeight = 12;

struct WindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

// The arrow keys walk a group: the radio buttons that follow one another
// under one parent are one group, and every other control is a group of its
// own, so that no arrow leaves a radio pair or wanders off a button.
bool StartsGroup(const ControlLayout* previous, const ControlLayout& c)
{
    return c.kind != ControlKind::RadioButton || !previous || previous->kind != ControlKind::RadioButton ||
           previous->parentId != c.parentId;
}

WindowClass ClassOf(const ControlLayout& c, bool startsGroup)
{
    const DWORD tab = c.tabStop ? WS_TABSTOP : 0;
    const DWORD group = startsGroup ? WS_GROUP : 0;
    switch (c.kind) {
    case ControlKind::GroupBox: return {L"BUTTON", BS_GROUPBOX | group, WS_EX_TRANSPARENT};
    // Buttons tell the form when they take the focus (BS_NOTIFY).
    case ControlKind::RadioButton: return {L"BUTTON", BS_RADIOBUTTON | BS_NOTIFY | tab | group, 0};
    case ControlKind::CheckBox: return {L"BUTTON", BS_CHECKBOX | BS_NOTIFY | tab | group, 0};
    case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | tab | group, 0};
    case ControlKind::DefaultButton: return {L"BUTTON", BS_DEFPUSHBUTTON | BS_NOTIFY | tab | group, 0};
    case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOTIFY | group, 0};
    case ControlKind::Panel:
        return {L"STATIC", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX | group, WS_EX_STATICEDGE};
    case ControlKind::ComboDropDown:
        return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | tab | group, 0};
    case ControlKind::ComboDropDownList: return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | tab | group, 0};
    }
    return {L"STATIC", group, 0};
}

ATOM RegisterFormClass(WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    SetClassIcons(wc);
    wc.lpszClassName = kFormClass;
    return RegisterClassExW(&wc);
}

// Where the layout puts a control at that dpi, in the form's client area; a
// control inside a group box is placed from the group's corner.
RECT LayoutRect(const FormLayout& form, const ControlLayout& c, UINT dpi)
{
    int left = c.left;
    int top = c.top;
    for (size_t i = 0; c.parentId && i < form.controlCount; ++i)
        if (form.controls[i].id == c.parentId) {
            left += form.controls[i].left;
            top += form.controls[i].top;
        }
    const int height = IsCombo(c) ? c.height + kComboListHeight : c.height;
    return RECT{Scale(left, dpi), Scale(top, dpi), Scale(left, dpi) + Scale(c.width, dpi),
                Scale(top, dpi) + Scale(height, dpi)};
}

// Made where the layout puts it: a control made without a size and moved
// later lays itself out twice.
HWND CreateControlWindow(HWND form, const ControlLayout& layout, bool startsGroup, const RECT& r)
{
    const WindowClass wc = ClassOf(layout, startsGroup);
    return CreateWindowExW(wc.exStyle, wc.name, layout.caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | wc.style,
                           r.left, r.top, r.right - r.left, r.bottom - r.top, form,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id)), GetModuleHandleW(nullptr),
                           nullptr);
}

std::unique_ptr<TControl> MakeControl(HWND form, const ControlLayout& layout, bool startsGroup, const RECT& r)
{
    HWND window = CreateControlWindow(form, layout, startsGroup, r);
    switch (layout.kind) {
    case ControlKind::RadioButton: return std::make_unique<TRadioButton>(window, layout);
    case ControlKind::CheckBox: return std::make_unique<TCheckBox>(window, layout);
    case ControlKind::Button:
    case ControlKind::DefaultButton: return std::make_unique<TButton>(window, layout);
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropDownList: return std::make_unique<TComboBox>(window, layout);
    default: return std::make_unique<TStaticControl>(window, layout);
    }
}

// Captions measured in one memory device context like the screen's, with
// each font selected once: a context per control costs more than the
// measuring, and a hidden window's own context more than a memory one.
class TextMeasure {
public:
    TextMeasure() : dc_(nullptr) {}
    ~TextMeasure()
    {
        if (previous_)
            SelectObject(dc_.Get(), previous_);
    }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    void Use(HFONT font)
    {
        if (font == font_)
            return;
        const HGDIOBJ replaced = SelectObject(dc_.Get(), font);
        if (!previous_)
            previous_ = replaced;
        font_ = font;
        GetTextMetricsW(dc_.Get(), &metrics_);
    }
    // The caption as the control draws it: an ampersand marks the shortcut
    // and takes no room.
    bool Extent(const std::wstring& text, SIZE& size) const
    {
        RECT r{0, 0, 0, 0};
        const int height =
            DrawTextW(dc_.Get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
        size = SIZE{r.right - r.left, r.bottom - r.top};
        return height != 0;
    }
    // What a check box or radio button leaves between its glyph and its
    // caption, at most one character.
    int Gap() const { return metrics_.tmAveCharWidth; }
    // The height of a line of text: the font's cell.
    int LineHeight() const { return metrics_.tmHeight; }

private:
    MemoryDc dc_;
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    TEXTMETRICW metrics_{};
};

// Labels, radio buttons and check boxes grow to their text, whatever font
// the system gave them, so that no caption is cut.
bool GrowsToItsText(const ControlLayout& c)
{
    return c.kind == ControlKind::Label || HasCheckGlyph(c);
}

// Where a control goes at that dpi: its layout's place, grown to its text in
// the font that the measure holds where it grows.
RECT FittedRect(const FormLayout& form, const ControlLayout& c, const std::wstring& text, const TextMeasure& measure,
                UINT dpi)
{
    const RECT place = LayoutRect(form, c, dpi);
    int width = place.right - place.left;
    SIZE size{};
    if (c.kind == ControlKind::Label && measure.Extent(text, size))
        width = std::max(width, static_cast<int>(size.cx));
    else if (HasCheckGlyph(c) && measure.Extent(text, size))
        width = std::max(width, CheckGlyphWidth(dpi) + measure.Gap() + static_cast<int>(size.cx));
    return RECT{place.left, place.top, place.left + width,
                place.top + std::max(static_cast<int>(place.bottom - place.top), static_cast<int>(size.cy))};
}

// The control in its font; a list's entries as tall as the layout asks, or
// more where the face that the system has (the fallback of a Windows without
// the Japanese UI font) is taller: Windows' combo box cuts its entries to the
// height asked.
void SetControlFont(const TControl& c, HFONT font, const TextMeasure& measure, UINT dpi)
{
    SendMessageW(c.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (IsCombo(c.Layout()))
        SendMessageW(c.Handle(), CB_SETITEMHEIGHT, 0, std::max(Scale(kComboEntryHeight, dpi), measure.LineHeight()));
}

// The texts that the layout says the form shows later, one after another.
std::wstring ShownLater(const FormLayout& form)
{
    std::wstring text;
    for (const wchar_t* t : form.mustShow)
        text += t;
    return text;
}

// Every text that the layout puts in the form, and the ones it shows later.
std::wstring LayoutText(const FormLayout& form)
{
    std::wstring text = ShownLater(form);
    for (size_t i = 0; i < form.controlCount; ++i) {
        text += form.controls[i].caption;
        for (const wchar_t* entry : form.controls[i].entries)
            text += entry;
    }
    return text;
}

} // namespace

TForm::TForm(FormHost& host, const FormLayout& layout, HWND owner, bool onTop, MonitorDpiFunction monitorDpi)
    : host_(host), layout_(layout), monitorDpi_(monitorDpi), onTop_(onTop)
{
    // Registered once, for every form of the process.
    [[maybe_unused]] static const ATOM atom = RegisterFormClass(&TForm::WindowProc);
    // Made at the system's dpi, the layout scaled to it; Arrange takes it to
    // its monitor's once it is placed.
    dpi_ = DpiOf(nullptr);
    const SIZE outer = OuterSizeAt(dpi_);
    CreateWindowExW(kExStyle | (onTop ? WS_EX_TOPMOST : 0), kFormClass, layout.caption, kStyle, 0, 0, outer.cx,
                    outer.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!handle_)
        throw std::runtime_error("CreateWindowEx failed");
    // Built in the layout's order, which is the tab order, each in its font
    // where its caption fits: a control made without its size or font and
    // set later lays itself out twice. Nothing is wired to their events
    // yet, so building raises none.
    fonts_ = MakeFonts(LayoutText(layout));
    TextMeasure measure;
    for (size_t i = 0; i < layout.controlCount; ++i) {
        const ControlLayout& c = layout.controls[i];
        const HFONT font = FontOf(c);
        measure.Use(font);
        placed_.push_back(FittedRect(layout, c, c.caption, measure, dpi_));
        controls_.push_back(MakeControl(handle_, c, StartsGroup(i > 0 ? &layout.controls[i - 1] : nullptr, c),
                                        placed_.back()));
        SetControlFont(*controls_.back(), font, measure, dpi_);
        if (auto* combo = dynamic_cast<TComboBox*>(controls_.back().get()))
            for (const wchar_t* entry : c.entries)
                combo->AddItem(entry);
    }
    GroupRadioButtons();
    host_.AddForm(*this);
}

TForm::~TForm()
{
    host_.RemoveForm(*this);
    if (handle_) {
        // The form is half gone: its window must not call back into it.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = form->Dispatch(message, wParam, lParam);
    } catch (const std::exception& e) {
        form->host_.ShowException(e);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        form->host_.FormDestroyed(*form);
    }
    return result;
}

LRESULT TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultHandler(message, wParam, lParam);
}

LRESULT TForm::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam) {
            for (auto& c : controls_)
                if (c->Handle() == reinterpret_cast<HWND>(lParam)) {
                    dialog_.Notified(*c, HIWORD(wParam));
                    c->Notify(HIWORD(wParam));
                }
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = BrushFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case kGetDpiScaledSize:
        // Windows then suggests a rectangle of the layout's size with the
        // dpi change, instead of the window's size scaled with its frame
        // (learn.microsoft.com/windows/win32/hidpi/wm-getdpiscaledsize).
        if (!lParam)
            break;
        *reinterpret_cast<SIZE*>(lParam) = OuterSizeAt(static_cast<UINT>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        // The owner comes back before the window goes, so that it is the
        // one made active, as when a dialog ends.
        if (modal_)
            EnableWindow(GetWindow(handle_, GW_OWNER), TRUE);
        DestroyWindow(handle_);
        return 0;
    }
    if (const auto answer = dialog_.Handle(handle_, message, wParam, lParam))
        return *answer;
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm::GroupRadioButtons()
{
    std::map<int, std::vector<TRadioButton*>> groups;
    for (auto& c : controls_)
        if (auto* radio = dynamic_cast<TRadioButton*>(c.get()))
            groups[c->Layout().parentId].push_back(radio);
    for (auto& [parent, group] : groups)
        for (TRadioButton* radio : group)
            radio->SetGroup(group);
}

HBRUSH TForm::BrushFor(HWND control, HDC dc)
{
    for (auto& c : controls_) {
        // A combo box's edit field and list are windows of their own.
        if (c->Handle() != control && GetParent(control) != c->Handle())
            continue;
        if (c->TextColor() != CLR_INVALID)
            SetTextColor(dc, c->TextColor());
        if (c->Color() == CLR_INVALID) {
            if (c->TextColor() == CLR_INVALID)
                return nullptr;
            SetBkMode(dc, TRANSPARENT);
            return GetSysColorBrush(COLOR_BTNFACE);
        }
        Brush& brush = brushes_[c->Color()];
        if (!brush.Get())
            brush.Reset(CreateSolidBrush(c->Color()));
        SetBkColor(dc, c->Color());
        return brush.Get();
    }
    return nullptr;
}

std::wstring TForm::TextShown() const
{
    std::wstring text = ShownLater(layout_);
    for (auto& c : controls_) {
        text += c->Text();
        if (const auto* combo = dynamic_cast<const TComboBox*>(c.get()))
            for (int i = 0; i < combo->Count(); ++i)
                text += combo->Item(i);
    }
    return text;
}

std::map<const FontSpec*, Font> TForm::MakeFonts(const std::wstring& mustShow) const
{
    std::map<const FontSpec*, Font> fonts;
    fonts[&layout_.font] = FontToUse(layout_.font, mustShow, dpi_);
    for (size_t i = 0; i < layout_.controlCount; ++i)
        if (const FontSpec* own = layout_.controls[i].font; own && !fonts.count(own))
            fonts[own] = FontToUse(*own, mustShow, dpi_);
    return fonts;
}

HFONT TForm::FontOf(const ControlLayout& control) const
{
    return fonts_.at(control.font ? control.font : &layout_.font).Get();
}

void TForm::FitControls(bool newFonts)
{
    TextMeasure measure;
    for (size_t i = 0; i < controls_.size(); ++i) {
        const TControl& c = *controls_[i];
        const HFONT font = FontOf(c.Layout());
        measure.Use(font);
        if (newFonts)
            SetControlFont(c, font, measure, dpi_);
        const RECT wanted = FittedRect(layout_, c.Layout(), c.Text(), measure, dpi_);
        if (!EqualRect(&wanted, &placed_[i])) {
            MoveWindow(c.Handle(), wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top,
                       FALSE);
            placed_[i] = wanted;
        }
    }
}

SIZE TForm::OuterSizeAt(UINT dpi) const
{
    return OuterSize(Scale(layout_.clientWidth, dpi), Scale(layout_.clientHeight, dpi), kStyle, kExStyle, dpi);
}

void TForm::DpiChanged(UINT dpi, const RECT& suggested)
{
    // One move, to where Windows suggests (learn.microsoft.com/windows/win32/hidpi/wm-dpichanged).
    // A resize of its own first could put the window back on the monitor
    // it left, and Windows would change the dpi again from inside it: the
    // recursive dpi change cycle of Microsoft's high-dpi guide
    // (learn.microsoft.com/windows/win32/hidpi/high-dpi-desktop-application-development-on-windows).
    // A change that still comes from inside the move is the newest word: it
    // is taken up when the move returns, and no older rectangle follows it.
    pendingDpiChange_ = DpiChange{dpi, suggested};
    if (movingForDpi_)
        return;
    const ScopedFlag moving(movingForDpi_);
    for (int moves = 0; pendingDpiChange_; ++moves) {
        const DpiChange change = *std::exchange(pendingDpiChange_, std::nullopt);
        ApplyDpi(change.dpi);
        if (moves < kMaxDpiMoves) {
            const RECT& r = change.suggested;
            SetWindowPos(handle_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // The controls' fonts and places changed without a repaint, and an
    // invalidated form does not reach the children that it clips.
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm::ApplyDpi(UINT dpi)
{
    dpi_ = dpi;
    // The old fonts go once no control holds them.
    const auto old = std::exchange(fonts_, MakeFonts(TextShown()));
    FitControls(true);
}

void TForm::Arrange()
{
    if (arranged_)
        return;
    arranged_ = true;
    // Placed on a monitor of another dpi since it was built: everything
    // again, and the window the layout's size there.
    RECT place;
    GetWindowRect(handle_, &place);
    if (const UINT dpi = monitorDpi_(place); dpi != dpi_) {
        ApplyDpi(dpi);
        const SIZE outer = OuterSizeAt(dpi);
        SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A caption as built was fitted then.
    for (const auto& c : controls_)
        if (GrowsToItsText(c->Layout()) && c->Text() != c->Layout().caption) {
            FitControls(false);
            return;
        }
}

void TForm::Show()
{
    Arrange();
    MarkPhase("captions fitted");
    // When the form is shown, not whenever its window is: a restore of the
    // owner from the taskbar shows it again too (SW_PARENTOPENING, and
    // DefWindowProc's own ShowWindow), and must leave it where it was.
    FormShow();
    MarkPhase("sample, format checked");
    ShowWindow(handle_, SW_SHOW);
    if (HWND first = GetNextDlgTabItem(handle_, nullptr, FALSE))
        SetFocus(first);
    MarkPhase("shown");
}

void TForm::ShowModal()
{
    HWND owner = GetWindow(handle_, GW_OWNER);
    if (owner) {
        RECT o;
        GetWindowRect(owner, &o);
        const auto centre = [&] {
            SetPosition(o.left + ((o.right - o.left) - Width()) / 2, o.top + ((o.bottom - o.top) - Height()) / 2);
        };
        // Onto the owner's monitor first, then arranged for its dpi (the
        // one where the form was made may have another), then centred at
        // the size that gives.
        centre();
        Arrange();
        centre();
        EnableWindow(owner, FALSE);
    }
    modal_ = true;
    Show();
    MSG msg;
    bool quit = false;
    while (handle_) {
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        host_.ProcessMessage(msg);
    }
    modal_ = false;
    if (owner) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    // The program is ending: the outer loop must see that too.
    if (quit)
        PostQuitMessage(static_cast<int>(msg.wParam));
}

void TForm::Close()
{
    PostMessageW(handle_, WM_CLOSE, 0, 0);
}

int TForm::Left() const
{
    RECT r;
    GetWindowRect(handle_, &r);
    return r.left;
}

int TForm::Top() const
{
    RECT r;
    GetWindowRect(handle_, &r);
    return r.top;
}

int TForm::Width() const
{
    RECT r;
    GetWindowRect(handle_, &r);
    return r.right - r.left;
}

int TForm::Height() const
{
    RECT r;
    GetWindowRect(handle_, &r);
    return r.bottom - r.top;
}

void TForm::SetPosition(int left, int top)
{
    // Placed again where it stands at every showing: a move that moves
    // nothing still costs a round of the window's messages.
    RECT r;
    if (GetWindowRect(handle_, &r) && r.left == left && r.top == top)
        return;
    SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TForm::OnTop() const
{
    return (GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void TForm::SetOnTop(bool onTop)
{
    if (onTop_ == onTop && OnTop() == onTop)
        return;
    onTop_ = onTop;
    SetWindowPos(handle_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TControl& TForm::Control(int id) const
{
    for (auto& c : controls_)
        if (c->Id() == id)
            return *c;
    throw std::logic_error("no control with that id");
}
