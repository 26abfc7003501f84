#include "ChildProcess.h"

#include <set>
#include <string>

#include "TestFiles.h"

namespace {

constexpr DWORD kBoundMs = 60000;
constexpr DWORD kScanMs = 20;

struct Scan {
    DWORD processId;
    int answer;
    const std::function<void(HWND)>* onWindow;
    std::set<HWND>* seen;
    ChildRun* run;
};

BOOL CALLBACK ScanWindow(HWND window, LPARAM param)
{
    auto& scan = *reinterpret_cast<Scan*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != scan.processId || !IsWindowVisible(window) || !scan.seen->insert(window).second)
        return TRUE;
    if (IsVisibleDialog(window))
        scan.run->dialogs.push_back(AnswerDialog(window, scan.answer));
    else if (*scan.onWindow)
        (*scan.onWindow)(window);
    else
        scan.seen->erase(window);
    return TRUE;
}

} // namespace

ChildRun RunChild(const std::wstring& commandLine, const std::wstring& currentFolder, int answer,
                  const std::function<void(HWND)>& onWindow)
{
    ChildRun run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &process))
        return run;
    CloseHandle(process.hThread);
    std::set<HWND> seen;
    Scan scan{process.dwProcessId, answer, &onWindow, &seen, &run};
    const DWORD start = GetTickCount();
    // Waits on the process itself; between waits, its dialogs are answered.
    while (WaitForSingleObject(process.hProcess, kScanMs) == WAIT_TIMEOUT) {
        if (GetTickCount() - start > kBoundMs) {
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hProcess);
            return run;
        }
        EnumWindows(ScanWindow, reinterpret_cast<LPARAM>(&scan));
    }
    run.finished = true;
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    return run;
}

std::wstring BuiltTomeloExe()
{
    return BesideTestProgram("tomelo.exe").wstring();
}

bool IsMainWindow(HWND window)
{
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    return std::wstring(caption).starts_with(L"トメロ… Ver") && GetDlgItem(window, IDOK);
}

bool IsBatchTaskbarButton(HWND window)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    RECT r{};
    GetWindowRect(window, &r);
    return std::wstring(className) == L"TomeloApplication" && std::wstring(caption) == L"トメロ・・・" &&
           r.right == r.left && r.bottom == r.top;
}
