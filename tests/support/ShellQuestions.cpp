#include "ShellQuestions.h"

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <iterator>
#include <map>

#include "DialogAnswerer.h"
#include "TestSystem.h"
#include "UiAutomationPresser.h"
#include "WinText.h"

namespace {

std::wstring QuietText(HWND window)
{
    wchar_t text[1024] = {};
    InternalGetWindowText(window, text, 1024);
    return text;
}

BOOL CALLBACK FindDirectUi(HWND child, LPARAM found)
{
    if (ClassName(child) == L"DirectUIHWND") {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectQuietStatic(HWND child, LPARAM out)
{
    auto& text = *reinterpret_cast<std::wstring*>(out);
    if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0) {
        const std::wstring t = QuietText(child);
        if (!t.empty())
            text += (text.empty() ? L"" : L"\n") + t;
    }
    return TRUE;
}

// Presses, by posting, the first of Cancel, No and OK that the dialog has:
// the answer that does nothing further. Posting never waits for its thread.
void CloseQuietly(HWND dialog)
{
    for (const int id : {IDCANCEL, IDNO, IDOK}) {
        if (HWND button = GetDlgItem(dialog, id)) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            return;
        }
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

std::wstring Folded(const std::wstring& name)
{
    std::wstring out;
    for (size_t i = 0; i < name.size(); ++i) {
        // "(&Y)" after a Japanese label, and the "&" of an accelerator.
        if (name[i] == L'(' && i + 3 < name.size() + 1 && name.find(L')', i) == i + 3 && name[i + 1] == L'&') {
            i += 3;
            continue;
        }
        if (name[i] != L'&')
            out += static_cast<wchar_t>(std::towlower(name[i]));
    }
    while (!out.empty() && out.back() == L' ')
        out.pop_back();
    return out;
}

} // namespace

CopyChoice NearestCopyChoice(int button)
{
    switch (button) {
    case IDYES: return CopyChoice::Replace;
    case IDCANCEL: return CopyChoice::Cancel;
    default: return CopyChoice::Skip;  // IDNO, and IDOK's "go on without it"
    }
}

std::vector<CopyChoice> CopyChoicesFor(int button)
{
    const CopyChoice nearest = NearestCopyChoice(button);
    std::vector<CopyChoice> order{nearest};
    for (const CopyChoice then : {CopyChoice::Skip, CopyChoice::Cancel})
        if (then != nearest)
            order.push_back(then);
    return order;
}

std::optional<CopyChoice> CopyChoiceNamed(const std::wstring& name)
{
    // The copy engine's wording on an English and a Japanese Windows 10/11,
    // by the start of the label ("Replace the file in the destination",
    // "ファイルを置き換える"; "Skip this file", "ファイルは置き換えずスキップ
    // する"; the file-in-use and interrupted-action dialogs' "Try again",
    // "Skip" and "Cancel"; the folder merge's "Yes"). A "Try again" stands
    // for Replace: it is the choice that insists.
    static const std::pair<const wchar_t*, CopyChoice> kStarts[] = {
        {L"replace", CopyChoice::Replace},     {L"ファイルを置き換え", CopyChoice::Replace},
        {L"置き換え", CopyChoice::Replace},     {L"try again", CopyChoice::Replace},
        {L"再試行", CopyChoice::Replace},       {L"yes", CopyChoice::Replace},
        {L"はい", CopyChoice::Replace},         {L"skip", CopyChoice::Skip},
        {L"ファイルは置き換えずスキップ", CopyChoice::Skip}, {L"スキップ", CopyChoice::Skip},
        {L"no", CopyChoice::Skip},              {L"いいえ", CopyChoice::Skip},
        {L"cancel", CopyChoice::Cancel},        {L"キャンセル", CopyChoice::Cancel},
    };
    const std::wstring folded = Folded(name);
    for (const auto& [start, choice] : kStarts) {
        const std::wstring s = start;
        // "no" must be the whole word, not the start of "not" or "notes".
        if (folded.rfind(s, 0) == 0 &&
            (s != L"no" || folded.size() == 2 || !std::iswalpha(folded[2])))
            return choice;
    }
    return std::nullopt;
}

bool AnswersThroughUiAutomation()
{
    return !RunsUnderWine();
}

bool IsCopyEngineDialog(HWND window)
{
    if (!IsVisibleDialog(window))
        return false;
    bool found = false;
    EnumChildWindows(window, FindDirectUi, reinterpret_cast<LPARAM>(&found));
    return found;
}

DialogAnswerer::Dialog ReadDialogQuietly(HWND dialog)
{
    DialogAnswerer::Dialog seen;
    seen.caption = QuietText(dialog);
    EnumChildWindows(dialog, CollectQuietStatic, reinterpret_cast<LPARAM>(&seen.text));
    RECT frame{};
    GetWindowRect(dialog, &frame);
    seen.width = frame.right - frame.left;
    seen.height = frame.bottom - frame.top;
    seen.owner = GetWindow(dialog, GW_OWNER);
    return seen;
}

std::string DescribeDialog(const DialogAnswerer::Dialog& dialog)
{
    return "caption \"" + WideToUtf8(dialog.caption) + "\", text \"" + WideToUtf8(dialog.text) + "\"";
}

std::string ControlTypeName(int controlType)
{
    // UIA_ButtonControlTypeId (50000) to UIA_AppBarControlTypeId (50040), in
    // the order of their ids.
    static const char* const kNames[] = {
        "Button", "Calendar", "CheckBox", "ComboBox", "Edit", "Hyperlink", "Image", "ListItem", "List", "Menu",
        "MenuBar", "MenuItem", "ProgressBar", "RadioButton", "ScrollBar", "Slider", "Spinner", "StatusBar", "Tab",
        "TabItem", "Text", "ToolBar", "ToolTip", "Tree", "TreeItem", "Custom", "Group", "Thumb", "DataGrid",
        "DataItem", "Document", "SplitButton", "Window", "Pane", "Header", "HeaderItem", "Table", "TitleBar",
        "Separator", "SemanticZoom", "AppBar"};
    const int index = controlType - 50000;
    if (index >= 0 && index < static_cast<int>(std::size(kNames)))
        return kNames[index];
    return "control type " + std::to_string(controlType);
}

std::string DescribeElements(const std::vector<UiElement>& elements)
{
    if (elements.empty())
        return "UI Automation showed no element of it";
    std::string out = "its UI Automation elements (name, automation id, control type):";
    for (const UiElement& e : elements) {
        out += "\n" + std::string(2 * static_cast<size_t>(std::max(e.depth, 1)), ' ') + "\"" +
               WideToUtf8(e.name) + "\", id \"" + WideToUtf8(e.automationId) + "\", " +
               ControlTypeName(e.controlType) + (e.invokable ? ", invokable" : "");
    }
    return out;
}

// --- The watch ----------------------------------------------------------

struct QuestionWatch::State {
    DWORD processId;
    std::function<int()> nextAnswer;
    std::atomic<DWORD> boundMs;
    CopyDialogPresserFactory makePresser;
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::mutex mutex;
    std::vector<DialogAnswerer::Dialog> answered;
    std::vector<std::string> failures;
    // Owned by the watch's thread.
    std::map<HWND, DWORD> firstSeen;
    std::map<HWND, int> answerFor;  // taken once for each dialog, kept until it is pressed
    std::set<HWND> done;
    std::set<HWND> reported;
    std::unique_ptr<CopyDialogPresser> presser;

    State(DWORD id, std::function<int()> next, DWORD bound, CopyDialogPresserFactory make)
        : processId(id), nextAnswer(std::move(next)), boundMs(bound), makePresser(std::move(make))
    {
    }
    ~State() { CloseHandle(stop); }

    void Look(HWND window)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid != processId || !IsVisibleDialog(window) ||
            FindWindowExW(window, nullptr, L"msctls_progress32", nullptr))  // Wine's progress, not a question
            return;
        const DWORD now = GetTickCount();
        const DWORD first = firstSeen.emplace(window, now).first->second;
        const bool pressable = presser && presser->Answers(window);
        if (pressable && !done.count(window)) {
            const auto [taken, fresh] = answerFor.try_emplace(window, 0);
            if (fresh)
                taken->second = nextAnswer ? nextAnswer() : IDCANCEL;
            if (taken->second == DialogAnswerer::kLeaveOpen) {
                done.insert(window);
            } else if (auto seen = presser->Press(window, taken->second)) {
                done.insert(window);
                std::lock_guard lock(mutex);
                answered.push_back(*seen);
            }
            // Else its choices are not there yet: the same answer at the next look.
        }
        if (now - first > boundMs.load() && reported.insert(window).second) {
            std::string failure = "a question was not answered within " + std::to_string(boundMs.load()) +
                                  " ms, so it was closed: " + DescribeDialog(ReadDialogQuietly(window));
            if (pressable)
                failure += "; " + DescribeElements(presser->Elements(window));
            {
                std::lock_guard lock(mutex);
                failures.push_back(std::move(failure));
            }
            if (pressable)
                presser->Press(window, IDCANCEL);
            CloseQuietly(window);
        }
    }

    static BOOL CALLBACK OnWindow(HWND window, LPARAM self)
    {
        reinterpret_cast<State*>(self)->Look(window);
        return TRUE;
    }
};

QuestionWatch::QuestionWatch(DWORD processId, std::function<int()> nextAnswer, DWORD boundMs,
                             CopyDialogPresserFactory makePresser)
    : state_(std::make_shared<State>(processId, std::move(nextAnswer), boundMs,
                                     makePresser ? std::move(makePresser) : MakeUiAutomationPresser))
{
    // The thread holds its own reference, so a thread that outlives a
    // failed join still has its state.
    auto* held = new std::shared_ptr<State>(state_);
    thread_ = CreateThread(nullptr, 0, &QuestionWatch::Run, held, 0, nullptr);
    if (!thread_)
        delete held;
}

QuestionWatch::~QuestionWatch()
{
    Stop();
}

void QuestionWatch::Stop()
{
    if (!thread_)
        return;
    SetEvent(state_->stop);
    // The watch may be reading a window of this thread: let its messages in
    // while waiting.
    while (MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(thread_);
    thread_ = nullptr;
}

void QuestionWatch::SetBound(DWORD boundMs)
{
    state_->boundMs = boundMs;
}

std::vector<DialogAnswerer::Dialog> QuestionWatch::TakeAnswered()
{
    std::lock_guard lock(state_->mutex);
    return std::exchange(state_->answered, {});
}

std::vector<std::string> QuestionWatch::TakeFailures()
{
    std::lock_guard lock(state_->mutex);
    return std::exchange(state_->failures, {});
}

DWORD WINAPI QuestionWatch::Run(void* param)
{
    const std::unique_ptr<std::shared_ptr<State>> held(static_cast<std::shared_ptr<State>*>(param));
    State& state = **held;
    // The presser lives on this thread: UI Automation from an MTA thread
    // that owns no window.
    state.presser = state.makePresser();
    while (WaitForSingleObject(state.stop, 50) == WAIT_TIMEOUT) {
        // A closed dialog's handle may come back as another's.
        const auto gone = [](HWND w) { return !IsWindowVisible(w); };
        std::erase_if(state.firstSeen, [&](const auto& seen) { return gone(seen.first); });
        std::erase_if(state.answerFor, [&](const auto& taken) { return gone(taken.first); });
        std::erase_if(state.done, gone);
        std::erase_if(state.reported, gone);
        EnumWindows(&State::OnWindow, reinterpret_cast<LPARAM>(&state));
    }
    state.presser.reset();
    return 0;
}
