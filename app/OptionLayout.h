#pragma once
// The extended settings dialog's layout at 96 dpi, in tab order.
#include "Form.h"

enum OptionControlId : int {
    kBtnShortCut = 300,
    kBtnSendTo,
    kBtnClose = IDCANCEL,   // both default and cancel: Enter and Esc close
};

inline constexpr ControlLayout kOptionControls[] = {
    {ControlKind::Button, kBtnShortCut, 0, 8, 16, 289, 33, L"デスクトップにショートカットを作成する", true},
    {ControlKind::Button, kBtnSendTo, 0, 8, 56, 289, 33, L"右クリックメニューの「送る」に追加する", true},
    {ControlKind::DefaultButton, kBtnClose, 0, 8, 104, 289, 33, L"閉じる", true},
};

inline constexpr FontSpec kOptionFont{L"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, 12, false};

inline constexpr FormLayout kOptionLayout{
    L"拡張設定", 304, 145, kOptionFont, kOptionControls, sizeof kOptionControls / sizeof kOptionControls[0]};

// The name of the shortcut file, without ".lnk".
inline constexpr wchar_t kShortcutName[] = L"トメロ・・";
