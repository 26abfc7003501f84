#include "Controls.h"

namespace {

// With BS_NOTIFY (and a radio button always) the second click of a double
// click comes as BN_DBLCLK instead: it is a click all the same.
bool IsClick(WORD code)
{
    return code == BN_CLICKED || code == BN_DBLCLK;
}

} // namespace

std::wstring TControl::Text() const
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TControl::SetText(const std::wstring& text)
{
    SetWindowTextW(handle_, text.c_str());
}

void TControl::SetColor(COLORREF color)
{
    color_ = color;
    InvalidateRect(handle_, nullptr, TRUE);
}

void TButton::Notify(WORD code)
{
    if (code == BN_CLICKED)
        Raise(OnClick);
}

bool TCheckBox::Checked() const
{
    return SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked)
{
    if (Checked() == checked)
        return;
    SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    Raise(OnClick);
}

void TCheckBox::Notify(WORD code)
{
    if (IsClick(code))
        SetChecked(!Checked());
}

bool TRadioButton::Checked() const
{
    return SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetState(bool checked)
{
    SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(handle_, GWL_STYLE, style);
}

void TRadioButton::SetChecked(bool checked)
{
    if (!checked) {
        SetState(false);
        return;
    }
    if (Checked())
        return;
    for (TRadioButton* other : group_)
        if (other != this)
            other->SetState(false);
    SetState(true);
    Raise(OnClick);
}

void TRadioButton::Notify(WORD code)
{
    if (IsClick(code))
        SetChecked(true);
}

void TComboBox::AddItem(const std::wstring& item)
{
    SendMessageW(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

std::wstring TComboBox::Item(int index) const
{
    const LRESULT length = SendMessageW(handle_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return std::wstring();
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(handle_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<size_t>(length));
    return item;
}

int TComboBox::Count() const
{
    return static_cast<int>(SendMessageW(handle_, CB_GETCOUNT, 0, 0));
}

int TComboBox::ItemIndex() const
{
    return static_cast<int>(SendMessageW(handle_, CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int index)
{
    quiet_ = true;
    SendMessageW(handle_, CB_SETCURSEL, static_cast<WPARAM>(index >= 0 && index < Count() ? index : -1), 0);
    quiet_ = false;
}

void TComboBox::SetComboText(const std::wstring& text)
{
    quiet_ = true;
    SetText(text);
    quiet_ = false;
}

void TComboBox::Notify(WORD code)
{
    if (quiet_)
        return;
    if (code == CBN_SELCHANGE) {
        if (layout_.kind == ControlKind::ComboDropDown) {
            const int index = ItemIndex();
            if (index >= 0)
                SetComboText(Item(index));
            Raise(OnClick);
        }
        Raise(OnChange);
    } else if (code == CBN_EDITCHANGE) {
        Raise(OnChange);
    } else if (code == CBN_KILLFOCUS) {
        Raise(OnExit);
    }
}
