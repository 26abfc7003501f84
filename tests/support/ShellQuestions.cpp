#include "ShellQuestions.h"

#include "ComPtr.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <map>

#include "DialogAnswerer.h"
#include "TestSystem.h"
#include "WinText.h"

// --- The UI Automation client interfaces --------------------------------
// MinGW-w64's uiautomationclient.h holds the identifiers only, not the
// client interfaces, so the few used here are declared in the order of
// UIAutomationClient.idl (Microsoft's IUIAutomation, IUIAutomationElement,
// IUIAutomationTreeWalker and IUIAutomationInvokePattern pages). A slot
// that is not called keeps its place under a placeholder name.
namespace {

struct IUIAutomationElement;

struct IUIAutomationTreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(IUIAutomationElement*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(IUIAutomationElement* element,
                                                           IUIAutomationElement** first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(IUIAutomationElement*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(IUIAutomationElement* element,
                                                            IUIAutomationElement** next) = 0;
};

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, void*, void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int, void*, void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, void*, void*, void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, void*, void*, void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void*, void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int patternId, REFIID riid, void** pattern) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs(int, REFIID, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(int, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPattern(int, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedParent(void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedChildren(void*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* controlType) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAcceleratorKey(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAccessKey(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentHasKeyboardFocus(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsKeyboardFocusable(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsEnabled(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAutomationId(BSTR* id) = 0;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(void*, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void*, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(void*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, void*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, void*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(void*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(void*, IUIAutomationTreeWalker**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(IUIAutomationTreeWalker** walker) = 0;
};

struct IUIAutomationInvokePattern : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

// CLSID_CUIAutomation, IID_IUIAutomation, IID_IUIAutomationInvokePattern.
constexpr CLSID kCUIAutomation = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID kIUIAutomation = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
constexpr IID kIUIAutomationInvokePattern = {
    0xfb377fbe, 0x8ea6, 0x46d5, {0x9c, 0x73, 0x64, 0x99, 0x64, 0x2d, 0x30, 0x59}};
constexpr int kInvokePatternId = 10000;  // UIA_InvokePatternId
constexpr int kTextControlTypeId = 50020;  // UIA_TextControlTypeId


std::wstring Take(BSTR text)
{
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

// An element of the dialog that can be pressed, with its name and id.
struct Choice {
    std::wstring name;
    std::wstring automationId;
    ComPtr<IUIAutomationInvokePattern> invoke;
};

// Reads the dialog through UI Automation's control view: the names of its
// texts, and the elements that support the Invoke pattern. Bounded, so that
// a deep or changing tree cannot hold the watch.
void Walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* parent, int depth, int& budget,
          std::wstring& text, std::vector<std::unique_ptr<Choice>>& choices)
{
    if (depth > 12)
        return;
    ComPtr<IUIAutomationElement> child;
    if (FAILED(walker->GetFirstChildElement(parent, child.Put())))
        return;
    while (child && --budget > 0) {
        BSTR name = nullptr;
        child->get_CurrentName(&name);
        const std::wstring childName = Take(name);
        int type = 0;
        child->get_CurrentControlType(&type);
        auto choice = std::make_unique<Choice>();
        if (SUCCEEDED(child->GetCurrentPatternAs(kInvokePatternId, kIUIAutomationInvokePattern,
                                                 reinterpret_cast<void**>(choice->invoke.Put()))) &&
            choice->invoke) {
            BSTR id = nullptr;
            child->get_CurrentAutomationId(&id);
            choice->automationId = Take(id);
            choice->name = childName;
            choices.push_back(std::move(choice));
        } else if (type == kTextControlTypeId && !childName.empty()) {
            if (!text.empty())
                text += L"\n";
            text += childName;
        }
        Walk(walker, child.Get(), depth + 1, budget, text, choices);
        ComPtr<IUIAutomationElement> next;
        if (FAILED(walker->GetNextSiblingElement(child.Get(), next.Put())))
            break;
        child = std::move(next);
    }
}

// Answers one copy-engine dialog through UI Automation: the choice nearest
// to `button` that the dialog offers. Runs on the watch's MTA thread.
std::optional<DialogAnswerer::Dialog> AnswerThroughUiAutomation(IUIAutomation* automation, HWND dialog, int button)
{
    ComPtr<IUIAutomationElement> root;
    ComPtr<IUIAutomationTreeWalker> walker;
    if (FAILED(automation->ElementFromHandle(dialog, root.Put())) || !root ||
        FAILED(automation->get_ControlViewWalker(walker.Put())) || !walker)
        return std::nullopt;
    DialogAnswerer::Dialog seen = ReadDialogQuietly(dialog);
    std::wstring text;
    std::vector<std::unique_ptr<Choice>> choices;
    int budget = 400;
    Walk(walker.Get(), root.Get(), 0, budget, text, choices);
    if (!text.empty())
        seen.text = text;
    for (const CopyChoice wanted : CopyChoicesFor(button)) {
        for (const auto& choice : choices) {
            if (CopyChoiceNamed(choice->name) == wanted || CopyChoiceNamed(choice->automationId) == wanted) {
                if (FAILED(choice->invoke->Invoke()))
                    continue;
                seen.pressed = wanted == CopyChoice::Replace ? IDYES : wanted == CopyChoice::Skip ? IDNO : IDCANCEL;
                return seen;
            }
        }
    }
    return std::nullopt;
}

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

// --- The watch ----------------------------------------------------------

struct QuestionWatch::State {
    DWORD processId;
    std::function<int()> nextAnswer;
    std::atomic<DWORD> boundMs;
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::mutex mutex;
    std::vector<DialogAnswerer::Dialog> answered;
    std::vector<std::string> failures;
    // Owned by the watch's thread.
    std::map<HWND, DWORD> firstSeen;
    std::set<HWND> handled;
    std::set<HWND> reported;
    IUIAutomation* automation = nullptr;

    State(DWORD id, std::function<int()> next, DWORD bound) : processId(id), nextAnswer(std::move(next)), boundMs(bound) {}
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
        const bool engine = automation && IsCopyEngineDialog(window);
        if (engine && handled.insert(window).second) {
            const int answer = nextAnswer ? nextAnswer() : IDCANCEL;
            if (answer != DialogAnswerer::kLeaveOpen) {
                if (auto seen = AnswerThroughUiAutomation(automation, window, answer)) {
                    std::lock_guard lock(mutex);
                    answered.push_back(*seen);
                } else {
                    handled.erase(window);  // not ready yet: try again at the next look
                }
            }
        }
        if (now - first > boundMs.load() && reported.insert(window).second) {
            const DialogAnswerer::Dialog seen = ReadDialogQuietly(window);
            {
                std::lock_guard lock(mutex);
                failures.push_back("a question was not answered within " + std::to_string(boundMs.load()) +
                                   " ms, so it was closed: " + DescribeDialog(seen));
            }
            if (engine)
                AnswerThroughUiAutomation(automation, window, IDCANCEL);
            CloseQuietly(window);
        }
    }

    static BOOL CALLBACK OnWindow(HWND window, LPARAM self)
    {
        reinterpret_cast<State*>(self)->Look(window);
        return TRUE;
    }
};

QuestionWatch::QuestionWatch(DWORD processId, std::function<int()> nextAnswer, DWORD boundMs)
    : state_(std::make_shared<State>(processId, std::move(nextAnswer), boundMs))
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
    // UI Automation from an MTA thread that owns no window.
    const bool uia = AnswersThroughUiAutomation();
    const bool com = uia && SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    if (com)
        CoCreateInstance(kCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, kIUIAutomation,
                         reinterpret_cast<void**>(&state.automation));
    while (WaitForSingleObject(state.stop, 50) == WAIT_TIMEOUT) {
        // A closed dialog's handle may come back as another's.
        std::erase_if(state.firstSeen, [](const auto& seen) { return !IsWindowVisible(seen.first); });
        std::erase_if(state.handled, [](HWND w) { return !IsWindowVisible(w); });
        std::erase_if(state.reported, [](HWND w) { return !IsWindowVisible(w); });
        EnumWindows(&State::OnWindow, reinterpret_cast<LPARAM>(&state));
    }
    if (state.automation)
        state.automation->Release();
    state.automation = nullptr;
    if (com)
        CoUninitialize();
    return 0;
}
