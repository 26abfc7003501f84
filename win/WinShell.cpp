#include "WinShell.h"

#include <shellapi.h>
#include <shobjidl.h>

#include "ComPtr.h"
#include "FindEntries.h"
#include "FindHandle.h"
#include "KernelHandle.h"
#include "WinText.h"

namespace {

// Where path leads: opened without FILE_FLAG_OPEN_REPARSE_POINT, a link
// opens what it leads to (FILE_FLAG_BACKUP_SEMANTICS opens a folder at
// all), and the handle's final path names that. Empty when it cannot be
// opened.
std::string FinalPathOf(const std::wstring& path)
{
    const KernelHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n >= final.size()) {
        // Too small: n is the size needed, its closing zero included.
        final.resize(n);
        n = GetFinalPathNameByHandleW(file.Get(), final.data(), n, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (n == 0 || n >= final.size())
        return {};
    final.resize(n);
    // Written as the walk's paths are: C:\... for \\?\C:\..., and
    // \\server\share\... for \\?\UNC\server\share\....
    if (final.starts_with(L"\\\\?\\UNC\\"))
        final.replace(0, 8, L"\\\\");
    else if (final.starts_with(L"\\\\?\\"))
        final.erase(0, 4);
    return WideToUtf8(final);
}

} // namespace

std::uint32_t WinShell::FileAttributes(const std::string& path)
{
    return GetFileAttributesW(Utf8ToWide(path).c_str());
}

bool WinShell::MakeDirectory(const std::string& path)
{
    return CreateDirectoryW(Utf8ToWide(path).c_str(), nullptr) != FALSE;
}

bool WinShell::RemoveEmptyFolder(const std::string& path)
{
    // RemoveDirectoryW removes nothing but an empty folder.
    return RemoveDirectoryW(Utf8ToWide(path).c_str()) != FALSE;
}

std::vector<FolderEntry> WinShell::ListFolder(const std::string& path)
{
    const std::wstring folder = Utf8ToWide(path) + L"\\";
    std::vector<FolderEntry> entries;
    for (const FoundEntry& found : FindEntries(folder + L"*")) {
        // Only measured: U+FFFD takes the unit of a lone surrogate.
        FolderEntry entry{WideToUtf8(found.name), found.isDirectory};
        if (found.isLink) {
            // The shell's copy follows it; one that leads nowhere it cannot.
            entry.isLink = true;
            entry.target = FinalPathOf(folder + found.name);
            entry.isFolder = !entry.target.empty();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool WinShell::CanReadFolder(const std::string& path)
{
    WIN32_FIND_DATAW record;
    const FindHandle search(FindFirstFileExW((Utf8ToWide(path) + L"\\*").c_str(), FindExInfoBasic, &record,
                                             FindExSearchNameMatch, nullptr, 0));
    return search.Get() != INVALID_HANDLE_VALUE || GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::string WinShell::FinalPath(const std::string& path)
{
    return FinalPathOf(Utf8ToWide(path));
}

ShellResult WinShell::FileOperation(const ShellRequest& request)
{
    // The lists convert whole, their zero separators included.
    const std::wstring from = Utf8ToWide(request.from);
    const std::wstring to = Utf8ToWide(request.to);
    SHFILEOPSTRUCTW op{};
    op.hwnd = owner_;
    op.wFunc = request.function;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
    const int code = SHFileOperationW(&op);
    return ShellResult{code, op.fAnyOperationsAborted != FALSE};
}

void WinShell::ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags)
{
    MessageBoxW(owner_, Utf8ToWide(textUtf8).c_str(), Utf8ToWide(captionUtf8).c_str(), flags);
}

namespace {

// Windows takes a window that has read no message for five seconds for one
// that hangs ("not responding"); a measure reads them far more often.
constexpr DWORD kReadEveryMs = 50;
// A short measure shows nothing: no cursor or button that flickers.
constexpr DWORD kShowBusyAfterMs = 300;

// The taskbar button's progress, from Windows 7 on (ITaskbarList3); where
// it cannot be had the button stays as it is.
void SetButtonProgress(HWND button, TBPFLAG state)
{
    const ComInit com;
    ComPtr<ITaskbarList3> taskbar;
    if (SUCCEEDED(ComCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                    reinterpret_cast<void**>(taskbar.Put()))) &&
        SUCCEEDED(taskbar->HrInit()))
        taskbar->SetProgressState(button, state);
}

} // namespace

void WinShell::WhileMeasuring()
{
    const DWORD now = GetTickCount();
    if (!measuring_) {
        measuring_ = true;
        measureStart_ = lastRead_ = now;
        return;
    }
    if (now - lastRead_ < kReadEveryMs)
        return;
    lastRead_ = now;
    if (!showsBusy_ && now - measureStart_ >= kShowBusyAfterMs) {
        showsBusy_ = true;
        SetButtonProgress(owner_, TBPF_INDETERMINATE);
    }
    // The windows' input is held as during a copy (the main window takes
    // none while a drop is copied); everything else is answered.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (showsBusy_)
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void WinShell::MeasuringDone()
{
    if (showsBusy_) {
        SetButtonProgress(owner_, TBPF_NOPROGRESS);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
    measuring_ = showsBusy_ = false;
}
