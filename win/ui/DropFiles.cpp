#include "DropFiles.h"

namespace {

// What a drop from the Explorer sends besides WM_DROPFILES.
constexpr UINT kCopyGlobalData = 0x0049;

} // namespace

void AcceptDrops(HWND window)
{
    DragAcceptFiles(window, TRUE);
    // An elevated program gets no message of a drop from the Explorer,
    // which runs at a lower integrity level: Windows' UIPI blocks them
    // unless the window lets them through (Windows 7 and later). Wine
    // enforces no UIPI, so no test under it can see the difference.
    for (UINT message : {static_cast<UINT>(WM_DROPFILES), static_cast<UINT>(WM_COPYDATA), kCopyGlobalData})
        ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, nullptr);
}

std::vector<std::wstring> DropGuard::Names() const
{
    std::vector<std::wstring> names;
    const UINT count = DragQueryFileW(drop_, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop_, i, nullptr, 0);
        std::wstring name(static_cast<size_t>(length) + 1, L'\0');
        DragQueryFileW(drop_, i, name.data(), length + 1);
        name.resize(length);
        names.push_back(std::move(name));
    }
    return names;
}
