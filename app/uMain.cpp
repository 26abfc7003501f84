#include "uMain.h"

#include <utility>

#include "Application.h"
#include "Batch.h"
#include "DropFiles.h"
#include "IniFile.h"
#include "Forwarding.h"
#include "FormatVerdicts.h"
#include "ItemNames.h"
#include "MainLayout.h"
#include "Messages.h"
#include "NameRules.h"
#include "PathLimits.h"
#include "PathParts.h"
#include "ScopedFlag.h"
#include "StartupPhases.h"
#include "Utf8.h"
#include "WinText.h"
#include "uOption.h"
#include "uGlobal.h"

namespace {

// Posted when the format box has lost the focus: by the time it arrives the
// focus has settled, and the format is judged only when it went to another
// control of the window (not to another program, nor away with the window).
constexpr UINT kFormatBoxLeft = WM_APP + 1;

// The sample follows the clock: a window left open past midnight shows the
// date that a drop would give.
constexpr UINT_PTR kSampleTimer = 1;
constexpr UINT kSampleTimerMs = 1000;

// While dropped items are copied the window takes no input, as the owner of
// a modal box does not; afterwards it is active again with the focus where
// it was, not on the hidden window that owned the copy's dialogs.
class InputPause {
public:
    explicit InputPause(HWND window) : window_(window), focus_(GetFocus())
    {
        EnableWindow(window_, FALSE);
    }
    ~InputPause()
    {
        EnableWindow(window_, TRUE);
        if (GetActiveWindow() != window_)
            SetActiveWindow(window_);
        if (focus_ && IsChild(window_, focus_))
            SetFocus(focus_);
    }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    HWND window_;
    HWND focus_;
};

// The dialogs of a drop (the shell's and the copy engine's) are owned by
// the window: they open over it, on its monitor, and, a window owned by a
// topmost window being topmost itself, above it without the window leaving
// its layer. A message box or the shell's dialog enables its owner again as
// it closes: the window takes no input until the drop is done all the same.
class DropCopier final : public ForwardingCopier {
public:
    DropCopier(Copier& copier, HWND window) : ForwardingCopier(copier), window_(window)
    {
        ForwardingCopier::SetDialogOwner(reinterpret_cast<std::uintptr_t>(window_));
    }
    ~DropCopier() override { ForwardingCopier::SetDialogOwner(0); }
    DropCopier(const DropCopier&) = delete;
    DropCopier& operator=(const DropCopier&) = delete;

    ShellResult FileOperation(const ShellRequest& request) override
    {
        const ShellResult result = ForwardingCopier::FileOperation(request);
        EnableWindow(window_, FALSE);
        return result;
    }

private:
    HWND window_;
};

class DropReporter final : public ForwardingReporter {
public:
    DropReporter(Reporter& reporter, HWND window) : ForwardingReporter(reporter), window_(window) {}
    void ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override
    {
        ForwardingReporter::ShowMessage(text, caption, flags);
        EnableWindow(window_, FALSE);
    }
    bool Ask(const std::string& question, const std::string& caption) override
    {
        const bool yes = ForwardingReporter::Ask(question, caption);
        EnableWindow(window_, FALSE);
        return yes;
    }

private:
    HWND window_;
};

// A first unit of a pair whose second has not come (yet).
bool HoldsUnpairedHighSurrogate(const std::wstring& text)
{
    for (std::size_t i = 0; i < text.size(); i += CharUnits(text, i)) {
        if (IsHighSurrogate(text[i]) && CharUnits(text, i) == 1)
            return true;
    }
    return false;
}

} // namespace

TTomelo::TTomelo(TApplication& owner, const System& sys, MonitorList monitors, MonitorDpiFunction monitorDpi)
    // Made where FormCreate's stay-on-top box puts it: lifting the built
    // window there costs a round of its messages.
    // Unowned, with a taskbar button of its own: the button, Alt+Tab and the
    // thumbnail show this window ("Managing Taskbar Buttons": an unowned
    // window with WS_EX_APPWINDOW).
    : TForm(owner, kMainLayout, nullptr, ::StayOnTop, monitorDpi),
      GroupBox1(ControlAs<TStaticControl>(kGroupBox1)),
      rbFolder(ControlAs<TRadioButton>(kRbFolder)),
      rbFile(ControlAs<TRadioButton>(kRbFile)),
      btnOk(ControlAs<TButton>(kBtnOk)),
      btnCancel(ControlAs<TButton>(kBtnCancel)),
      btnOption(ControlAs<TButton>(kBtnOption)),
      chkStayOnTop(ControlAs<TCheckBox>(kChkStayOnTop)),
      lblUsage(ControlAs<TStaticControl>(kLblUsage)),
      GroupBox2(ControlAs<TStaticControl>(kGroupBox2)),
      DateFormat(ControlAs<TComboBox>(kDateFormat)),
      DateSample(ControlAs<TStaticControl>(kDateSample)),
      Label7(ControlAs<TStaticControl>(kLabel7)),
      Label1(ControlAs<TStaticControl>(kLabel1)),
      cmbDateAddPosition(ControlAs<TComboBox>(kCmbDateAddPosition)),
      Label3(ControlAs<TStaticControl>(kLabel3)),
      cmbDateSource(ControlAs<TComboBox>(kCmbDateSource)),
      Label8(ControlAs<TStaticControl>(kLabel8)),
      application_(owner),
      sys_(sys),
      monitors_(std::move(monitors)),
      windowOwner_(Handle()),
      windowMessages_(windowOwner_)
{
    MarkPhase("form, fonts, controls");
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_APPWINDOW);
    // Initial states of the layout; nothing is wired yet, so nothing fires.
    SendMessageW(rbFolder.Handle(), BM_SETCHECK, BST_CHECKED, 0);
    lblUsage.SetTextColor(RGB(0, 0, 255));

    rbFolder.OnClick = [this] { rbFolderClick(); };
    rbFile.OnClick = [this] { rbFolderClick(); };
    cmbDateAddPosition.OnChange = [this] { cmbDateAddPositionChange(); };
    cmbDateSource.OnChange = [this] { cmbDateSourceChange(); };
    DateFormat.OnChange = [this] { DateFormatChange(); };
    DateFormat.OnClick = [this] { DateFormatClick(); };
    DateFormat.OnExit = [this] { PostMessageW(Handle(), kFormatBoxLeft, 0, 0); };
    chkStayOnTop.OnClick = [this] { chkStayOnTopClick(); };
    btnOk.OnClick = [this] { btnOkClick(); };
    btnCancel.OnClick = [this] { btnCancelClick(); };
    btnOption.OnClick = [this] { btnOptionClick(); };

    FLastFormat.clear();
    AcceptDrops(Handle());
    busy_.Attach(Handle());
    application_.SetHintHidePause(7500);
    hint_ = std::make_unique<ToolTip>(Handle(), lblUsage.Handle(), kUsageHint, application_.HintHidePause());
    MarkPhase("drops, tooltip");
    DateFormat.SetComboText(Utf8ToWide(::DateFormat));
    FormCreate();
    MarkPhase("stored settings shown");
}

TTomelo::~TTomelo() = default;

LRESULT TTomelo::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // While busy the wait cursor stands over the usage label too.
    if (LRESULT result = 0; busy_.Answer(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_DROPFILES:
        WMDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case kFormatBoxLeft: {
        const HWND focus = GetFocus();
        const bool toAnotherControl = IsChild(Handle(), focus) && focus != DateFormat.Handle() &&
                                      !IsChild(DateFormat.Handle(), focus);
        if (IsWindowEnabled(Handle()) && toAnotherControl)
            DateFormatExit();
        return 0;
    }
    case WM_TIMER:
        if (wParam == kSampleTimer) {
            ShowSample();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            ShowSample();
        break;
    case WM_CLOSE:
        if (dropping_) {
            closeRequested_ = true;
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == lblUsage.Handle()) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    }
    return TForm::Dispatch(message, wParam, lParam);
}

void TTomelo::Place()
{
    // On the monitor that holds it, not within the virtual screen's size:
    // monitors left of or above the primary one have negative places, and
    // monitors of different sizes leave parts of that rectangle unseen.
    const ScreenPoint place = PlaceOnMonitors({NormalPosLeft, NormalPosTop}, Width(), Height(), monitors_());
    SetPosition(place.left, place.top);
}

void TTomelo::FormCreate()
{
    Place();
    chkStayOnTop.SetChecked(::StayOnTop);
    if (HistoryType)
        rbFolder.SetChecked(true);
    else
        rbFile.SetChecked(true);
    // Every value but 0 puts the date at the end, so the list says so.
    cmbDateAddPosition.SetItemIndex(SettingOf(DatePlaceOf(DateAddPosition)));
    cmbDateSource.SetItemIndex(SettingOf(DateBasisOf(DateSource)));
    // The box holds the setting already unless a handler above put another
    // text in it; setting a combo box's text lays it out again.
    const std::wstring stored = Utf8ToWide(::DateFormat);
    if (DateFormat.Text() != stored)
        DateFormat.SetComboText(stored);
}

void TTomelo::FormShow()
{
    AcceptDrops(Handle());
    SetTimer(Handle(), kSampleTimer, kSampleTimerMs, nullptr);
    Place();
    rbFolderClick();
    chkStayOnTopClick();
    DateFormatExit();
}

void TTomelo::rbFolderClick()
{
    const bool folderMode = rbFolder.Checked();
    cmbDateAddPosition.SetEnabled(!folderMode);
    cmbDateAddPosition.SetColor(folderMode ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255));
    HistoryType = folderMode;
    DateFormatChange();
}

void TTomelo::cmbDateAddPositionChange()
{
    DateAddPosition = SettingOf(DatePlaceOf(cmbDateAddPosition.ItemIndex()));
    DateFormatChange();
}

void TTomelo::cmbDateSourceChange()
{
    DateSource = SettingOf(DateBasisOf(cmbDateSource.ItemIndex()));
    ShowSample();
}

void TTomelo::DateFormatClick()
{
    // A character past U+FFFF is typed as two units, wherever the caret
    // stands; it is judged whole, once its second unit has arrived.
    const std::wstring typed = DateFormat.Text();
    if (HoldsUnpairedHighSurrogate(typed))
        return;
    if (CheckDateFormat(typed)) {
        FLastFormat = WideToUtf8(typed);
        ::DateFormat = FLastFormat;
    } else {
        DateFormat.SetComboText(Utf8ToWide(FLastFormat));
    }
}

bool TTomelo::DateFormatExit()
{
    // A first unit whose second never came is judged as it stands, and the
    // check that refuses it says why.
    const std::wstring typed = DateFormat.Text();
    if (!HoldsUnpairedHighSurrogate(typed) || CheckDateFormat(typed)) {
        const std::string format = WideToUtf8(typed);
        const std::string refusal = WindowFormatRefusal(format, sys_);
        if (refusal.empty()) {
            FLastUsableFormat = format;
            return true;
        }
        windowMessages_.ShowMessage(refusal, kCaption, kMbOk | kMbIconInformation);
    }
    // Back to what was last accepted whole, not to a keystroke on the way
    // ("'NU" on the way to "'NUL'").
    DateFormat.SetComboText(Utf8ToWide(FLastUsableFormat));
    DateFormatChange();
    return false;
}

void TTomelo::DateFormatChange()
{
    DateFormatClick();
    ShowSample();
}

void TTomelo::ShowSample()
{
    const std::wstring date = Utf8ToWide(MakeDateText(FormatText(), sys_));
    const std::wstring dated = HistoryType                                     ? date
                               : DatePlaceOf(DateAddPosition) == DatePlace::Start ? date + kSampleName
                                                                                  : kSampleName + date;
    // Now's date, and where each copy's will come from instead.
    const std::wstring sample =
        DateBasisOf(DateSource) == DateBasis::Modified ? dated + kFromTheItemNote : dated;
    if (DateSample.Text() != sample)
        DateSample.SetText(sample);
}

void TTomelo::chkStayOnTopClick()
{
    NormalPosTop = Top();
    NormalPosLeft = Left();
    SetOnTop(chkStayOnTop.Checked());
}

void TTomelo::btnOkClick()
{
    if (!DateFormatExit())
        return;
    CaptureSettings();
    try {
        WriteSettings(sys_);
    } catch (const SettingsFileRefused& refusal) {
        // The user's own file, which they can save again in the code page.
        windowMessages_.ShowMessage(refusal.Message(), kCaption, kMbOk | kMbIconWarning);
        return;
    }
    Close();
}

void TTomelo::btnCancelClick()
{
    Close();
}

void TTomelo::btnOptionClick()
{
    TOption option(application_, Handle());
    option.ShowModal();
}

void TTomelo::CaptureSettings()
{
    HistoryType = rbFolder.Checked();
    DateAddPosition = cmbDateAddPosition.ItemIndex();
    DateSource = SettingOf(DateBasisOf(cmbDateSource.ItemIndex()));
    ::DateFormat = FormatText();
    NormalPosTop = Top();
    NormalPosLeft = Left();
    ::StayOnTop = chkStayOnTop.Checked();
}

bool TTomelo::CheckDateFormat(const std::wstring& typed)
{
    // The settings file is in the ANSI code page: a pattern it cannot hold
    // could not be stored as typed, nor one longer than it reads back.
    const std::wstring outside = FirstCharacterOutsideAnsi(typed);
    if (!outside.empty()) {
        windowMessages_.ShowMessage(OutsideCodePageMessage(WideToUtf8(outside)), kCaption, kMbOk | kMbIconInformation);
        return false;
    }
    const auto stored = WideToAnsi(typed);
    if (stored && stored->size() > kMaxProfileValueBytes) {
        windowMessages_.ShowMessage(FormatTooLongMessage(), kCaption, kMbOk | kMbIconInformation);
        return false;
    }
    const std::string text = MakeDateText(WideToUtf8(typed), sys_);
    if (LastDelimiter(kInvalidNameChars, text) == std::string::npos)
        return true;
    windowMessages_.ShowMessage(InvalidNameCharsMessage(), kCaption, kMbOk | kMbIconInformation);
    return false;
}

void TTomelo::WMDropFiles(HDROP drop)
{
    pendingDrops_.push_back(std::make_unique<DropGuard>(drop));
    if (!dropping_)
        ProcessDrops();
}

void TTomelo::ProcessDrops()
{
    {
        const ScopedFlag busy(dropping_);
        const InputPause pause(Handle());
        DropCopier copier(sys_.copier, Handle());
        DropReporter dialogs(sys_.reporter, Handle());
        while (!pendingDrops_.empty()) {
            const std::unique_ptr<DropGuard> guard = std::move(pendingDrops_.front());
            pendingDrops_.pop_front();
            // A format that makes no name dates nothing: the user is told
            // once, and drops again with the format the box went back to.
            if (!DateFormatExit())
                continue;
            CaptureSettings();
            // One moment for the drop. A close asked for meanwhile waits
            // for every drop to be done.
            const BatchMoment moment(sys_, copier, dialogs);
            const DatingRule rule = DatingRuleFromSettings();
            // Said once for the drop, not once an item.
            if (RefuseUnusableFormat(rule, moment.Get(), dialogs))
                continue;
            std::vector<std::string> items;
            for (const std::wstring& name : guard->Names()) {
                if (auto path = ItemPathOrRefuse(name, dialogs))
                    items.push_back(std::move(*path));
            }
            constexpr bool kToTheEnd = false;
            DateItems(items, rule, moment.Get(), names_, kToTheEnd);
        }
    }
    if (closeRequested_) {
        closeRequested_ = false;
        Close();
    }
}

std::string TTomelo::FormatText() const
{
    return WideToUtf8(DateFormat.Text());
}
