#pragma once
// The standard controls as the forms use them: real child windows whose
// text is what they show, with the class library's event rules kept here
// once: a change the program makes raises an event only where the rules
// say so, and a user's action raises the events that the rules list.
#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "FontSpec.h"

enum class ControlKind {
    GroupBox,
    RadioButton,
    CheckBox,
    Button,
    DefaultButton,
    Label,
    Panel,
    ComboDropDown,      // an edit field with a list
    ComboDropDownList,  // a choice from the list only
};

// One control of a form's layout, in 96-dpi pixels relative to its parent
// (the form's client area, or a group box's top-left corner).
struct ControlLayout {
    ControlKind kind;
    int id;
    int parentId;   // 0: the form
    int left, top, width, height;
    const wchar_t* caption;
    bool tabStop;
    std::span<const wchar_t* const> entries = {};   // a list's, in order
    const FontSpec* font = nullptr;                  // none: the form's
};

inline bool IsCombo(const ControlLayout& c)
{
    return c.kind == ControlKind::ComboDropDown || c.kind == ControlKind::ComboDropDownList;
}
inline bool IsPushButton(const ControlLayout& c)
{
    return c.kind == ControlKind::Button || c.kind == ControlKind::DefaultButton;
}
inline bool HasCheckGlyph(const ControlLayout& c)
{
    return c.kind == ControlKind::RadioButton || c.kind == ControlKind::CheckBox;
}

using Event = std::function<void()>;

class TControl {
public:
    TControl(HWND handle, const ControlLayout& layout) : handle_(handle), layout_(layout) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }
    int Id() const { return layout_.id; }
    const ControlLayout& Layout() const { return layout_; }

    bool Enabled() const { return IsWindowEnabled(handle_) != FALSE; }
    void SetEnabled(bool enabled) { EnableWindow(handle_, enabled); }
    std::wstring Text() const;
    void SetText(const std::wstring& text);

    // The background colour the form paints behind it; CLR_INVALID leaves
    // the system's own.
    COLORREF Color() const { return color_; }
    void SetColor(COLORREF color);
    COLORREF TextColor() const { return textColor_; }
    void SetTextColor(COLORREF color) { textColor_ = color; }

    // A notification from the control itself (WM_COMMAND's code).
    virtual void Notify(WORD) {}

    Event OnClick;
    Event OnChange;
    // The focus has left the control (raised by the combo box, whose text is
    // judged whole once the user is done with it).
    Event OnExit;

protected:
    static void Raise(const Event& e) { if (e) e(); }

    HWND handle_;
    ControlLayout layout_;
    COLORREF color_ = CLR_INVALID;
    COLORREF textColor_ = CLR_INVALID;
};

class TButton final : public TControl {
public:
    using TControl::TControl;
    void Notify(WORD code) override;
};

class TCheckBox final : public TControl {
public:
    using TControl::TControl;
    bool Checked() const;
    // Raises OnClick only when the state changes.
    void SetChecked(bool checked);
    void Notify(WORD code) override;
};

class TRadioButton final : public TControl {
public:
    using TControl::TControl;
    bool Checked() const;
    // Checking raises OnClick only when the button goes from unchecked to
    // checked, and unchecks the others of its group without their events;
    // unchecking raises nothing. Only the checked button is a tab stop.
    void SetChecked(bool checked);
    void Notify(WORD code) override;
    void SetGroup(std::vector<TRadioButton*> group) { group_ = std::move(group); }

private:
    void SetState(bool checked);
    std::vector<TRadioButton*> group_;
};

class TComboBox final : public TControl {
public:
    using TControl::TControl;
    void AddItem(const std::wstring& item);
    std::wstring Item(int index) const;
    int Count() const;
    int ItemIndex() const;
    // Neither raises an event; an index outside the list selects nothing.
    void SetItemIndex(int index);
    void SetComboText(const std::wstring& text);
    // Picking an entry: with an edit field, the text becomes the entry, then
    // OnClick, then OnChange; a list-only box raises OnChange. Each edit of
    // the text raises OnChange; the focus leaving it raises OnExit.
    void Notify(WORD code) override;

private:
    bool quiet_ = false;
};

// Labels, panels and group boxes raise nothing.
class TStaticControl final : public TControl {
public:
    using TControl::TControl;
};
