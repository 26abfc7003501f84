#pragma once
// The main window's layout at 96 dpi, in tab order.
#include "Form.h"
#include "Version.h"

enum MainControlId : int {
    kGroupBox1 = 100,
    kRbFolder,
    kRbFile,
    kGroupBox2,
    kLabel1,
    kDateFormat,
    kLabel3,
    kCmbDateAddPosition,
    kLabel8,
    kCmbDateSource,
    kLabel7,
    kDateSample,
    kChkStayOnTop,
    kBtnOption,
    kLblUsage,
    kBtnOk = IDOK,   // Enter presses it
    kBtnCancel = 200, // not IDCANCEL: Escape does not press it
};

inline constexpr const wchar_t* kDateFormatEntries[] = {L"yyyy-mm-dd", L"yy-mm-dd",    L"-yyyy-mm-dd",
                                                        L"-yy-mm-dd",  L"yyyy-mm-dd-", L"yy-mm-dd-"};
inline constexpr const wchar_t* kPositionEntries[] = {L"ファイルの先頭", L"ファイルの最後"};
// In the order of the settings file's values.
inline constexpr const wchar_t* kDateSourceEntries[] = {L"今日", L"更新日時"};

inline constexpr FontSpec kMainFont{L"MS UI Gothic", SHIFTJIS_CHARSET, 12, false};
inline constexpr FontSpec kUsageFont{L"MS UI Gothic", SHIFTJIS_CHARSET, 13, true};

// The sample shows a date's digits before or after a placeholder name; with
// the item's own date, it says where that date will come from.
inline constexpr wchar_t kSampleName[] = L"○○報告書";
inline constexpr wchar_t kFromTheItemNote[] = L"（項目の更新日時）";
inline constexpr const wchar_t* kShownLater[] = {L"0123456789", kSampleName, kFromTheItemNote};

inline constexpr ControlLayout kMainControls[] = {
    {ControlKind::GroupBox, kGroupBox1, 0, 8, 16, 449, 73, L"履歴の作成方法", false},
    {ControlKind::RadioButton, kRbFolder, kGroupBox1, 16, 24, 177, 17, L"日付でフォルダを作成する(&L)", true},
    {ControlKind::RadioButton, kRbFile, kGroupBox1, 16, 48, 161, 17, L"ファイル名に日付をつける(&I)", false},
    {ControlKind::GroupBox, kGroupBox2, 0, 7, 104, 449, 113, L"日付フォーマット", false},
    {ControlKind::Label, kLabel1, kGroupBox2, 16, 26, 50, 12, L"フォーマット", false},
    {ControlKind::ComboDropDown, kDateFormat, kGroupBox2, 100, 21, 157, 20, L"", true, kDateFormatEntries},
    {ControlKind::Label, kLabel3, kGroupBox2, 264, 25, 48, 12, L"付加位置", false},
    {ControlKind::ComboDropDownList, kCmbDateAddPosition, kGroupBox2, 320, 21, 113, 20, L"", true, kPositionEntries},
    {ControlKind::Label, kLabel8, kGroupBox2, 16, 57, 78, 12, L"日付の基準(&B)", false},
    {ControlKind::ComboDropDownList, kCmbDateSource, kGroupBox2, 100, 53, 157, 20, L"", true, kDateSourceEntries},
    {ControlKind::Label, kLabel7, kGroupBox2, 16, 89, 38, 12, L"サンプル", false},
    {ControlKind::Panel, kDateSample, kGroupBox2, 100, 85, 333, 20, L"", false},
    {ControlKind::CheckBox, kChkStayOnTop, 0, 16, 233, 153, 17, L"常に最前面に表示する(&S)", true},
    {ControlKind::Button, kBtnOption, 0, 19, 254, 87, 21, L"拡張設定(&O)", true},
    {ControlKind::Label, kLblUsage, 0, 121, 257, 76, 13, L"使い方はこちら", false, {}, &kUsageFont},
    {ControlKind::DefaultButton, kBtnOk, 0, 273, 254, 85, 21, L"OK", true},
    {ControlKind::Button, kBtnCancel, 0, 369, 254, 85, 21, L"キャンセル", true},
};

inline constexpr FormLayout kMainLayout{L"トメロ… Ver" TOMELO_VERSION,
                                       464,
                                       280,
                                       kMainFont,
                                       kMainControls,
                                       sizeof kMainControls / sizeof kMainControls[0],
                                       kShownLater};


inline constexpr wchar_t kUsageHint[] =
    L"世代管理を行ないたいファイルを、\r\n"
    L"この画面、又はショートカット上にドラッグ&ドロップして下さい。\r\n"
    L"日付を付加した「ファイル/フォルダ」が作成されます。";
