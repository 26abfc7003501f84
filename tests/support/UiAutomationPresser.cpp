#include "UiAutomationPresser.h"

#include "ComPtr.h"

#include <oleauto.h>

#include <vector>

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

// An element of the dialog, with its Invoke pattern where it has one.
struct Walked {
    UiElement element;
    ComPtr<IUIAutomationInvokePattern> invoke;
};

// Reads the dialog through UI Automation's control view, every element in
// document order. Bounded, so that a deep or changing tree cannot hold the
// watch.
void Walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* parent, int depth, int& budget,
          std::vector<Walked>& out)
{
    if (depth > 12)
        return;
    ComPtr<IUIAutomationElement> child;
    if (FAILED(walker->GetFirstChildElement(parent, child.Put())))
        return;
    while (child && --budget > 0) {
        Walked walked;
        walked.element.depth = depth + 1;
        BSTR text = nullptr;
        child->get_CurrentName(&text);
        walked.element.name = Take(text);
        text = nullptr;
        child->get_CurrentAutomationId(&text);
        walked.element.automationId = Take(text);
        child->get_CurrentControlType(&walked.element.controlType);
        walked.element.invokable =
            SUCCEEDED(child->GetCurrentPatternAs(kInvokePatternId, kIUIAutomationInvokePattern,
                                                 reinterpret_cast<void**>(walked.invoke.Put()))) &&
            walked.invoke;
        out.push_back(std::move(walked));
        Walk(walker, child.Get(), depth + 1, budget, out);
        ComPtr<IUIAutomationElement> next;
        if (FAILED(walker->GetNextSiblingElement(child.Get(), next.Put())))
            break;
        child = std::move(next);
    }
}

int ButtonFor(CopyChoice choice)
{
    return choice == CopyChoice::Replace ? IDYES : choice == CopyChoice::Skip ? IDNO : IDCANCEL;
}

class UiAutomationPresser : public CopyDialogPresser {
public:
    UiAutomationPresser()
    {
        com_ = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        if (SUCCEEDED(com_))
            CoCreateInstance(kCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, kIUIAutomation,
                             reinterpret_cast<void**>(automation_.Put()));
    }
    ~UiAutomationPresser() override
    {
        automation_.Reset();
        if (SUCCEEDED(com_))
            CoUninitialize();
    }
    UiAutomationPresser(const UiAutomationPresser&) = delete;
    UiAutomationPresser& operator=(const UiAutomationPresser&) = delete;

    bool Ready() const { return static_cast<bool>(automation_); }

    bool Answers(HWND dialog) override { return IsCopyEngineDialog(dialog); }

    std::optional<DialogAnswerer::Dialog> Press(HWND dialog, int button) override
    {
        std::vector<Walked> walked = WalkDialog(dialog);
        DialogAnswerer::Dialog seen = ReadDialogQuietly(dialog);
        std::wstring text;
        for (const Walked& w : walked) {
            if (w.element.controlType == kTextControlTypeId && !w.invoke && !w.element.name.empty())
                text += (text.empty() ? L"" : L"\n") + w.element.name;
        }
        if (!text.empty())
            seen.text = text;
        for (const CopyChoice wanted : CopyChoicesFor(button)) {
            for (const Walked& w : walked) {
                if (!w.invoke || (CopyChoiceNamed(w.element.name) != wanted &&
                                  CopyChoiceNamed(w.element.automationId) != wanted))
                    continue;
                if (FAILED(w.invoke->Invoke()))
                    continue;
                seen.pressed = ButtonFor(wanted);
                return seen;
            }
        }
        return std::nullopt;
    }

    std::vector<UiElement> Elements(HWND dialog) override
    {
        std::vector<UiElement> elements;
        for (Walked& w : WalkDialog(dialog))
            elements.push_back(std::move(w.element));
        return elements;
    }

private:
    std::vector<Walked> WalkDialog(HWND dialog)
    {
        std::vector<Walked> walked;
        ComPtr<IUIAutomationElement> root;
        ComPtr<IUIAutomationTreeWalker> walker;
        if (FAILED(automation_->ElementFromHandle(dialog, root.Put())) || !root ||
            FAILED(automation_->get_ControlViewWalker(walker.Put())) || !walker)
            return walked;
        int budget = 400;
        Walk(walker.Get(), root.Get(), 0, budget, walked);
        return walked;
    }

    HRESULT com_ = E_FAIL;
    ComPtr<IUIAutomation> automation_;
};

} // namespace

std::unique_ptr<CopyDialogPresser> MakeUiAutomationPresser()
{
    if (!AnswersThroughUiAutomation())
        return nullptr;
    auto presser = std::make_unique<UiAutomationPresser>();
    if (!presser->Ready())
        return nullptr;
    return presser;
}
