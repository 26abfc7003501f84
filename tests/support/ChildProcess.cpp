/*
 * Starts a program with CreateProcessW and waits on its process handle in short slices, so that
 * between two waits its windows can be enumerated and its dialogs answered from outside. RunChild
 * and RunChildChoosing both end in RunChildFor, which gathers into one ChildRun what ScanWindow
 * answered on this thread and what the QuestionWatch, where there is one, answered.
 * RunThisTestProgram goes its own way: it answers no dialogs, waits once, and reads the output
 * from a file after the child's end.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ShellQuestions.h"
#include "TestFiles.h"
#include "WinTestBed.h"

namespace {

constexpr DWORD kScanMs = 20;

// Carries RunChildFor's locals through the single LPARAM of EnumWindows. The pointers hold because
// EnumWindows makes its calls before it returns; seen lasts over all the passes, so that a window
// is handled once.
struct Scan {
    DWORD processId;
    const AnswerChooser* choose;
    const std::function<void(HWND)>* onWindow;
    std::set<HWND>* seen;
    ChildRun* run;
};

BOOL CALLBACK ScanWindow(HWND window, LPARAM param)
{
    auto& scan = *reinterpret_cast<Scan*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // The insertion comes last in the condition, so a window that is still hidden is not recorded
    // and gets its turn in a later pass. TRUE goes on to the next window; FALSE would end the
    // pass.
    if (pid != scan.processId || !IsWindowVisible(window) || !scan.seen->insert(window).second)
        return TRUE;
    if (IsVisibleDialog(window) && AnswersThroughUiAutomation() && IsCopyEngineDialog(window))
        scan.seen->erase(window);  // the watch's: it answers through UI Automation
    else if (IsVisibleDialog(window)) {
        // With kLeaveOpen the window stays in seen, so the chooser is not asked about it again,
        // and no entry is added to the run's dialogs.
        const int answer = (*scan.choose)(ReadDialogQuietly(window));
        if (answer != DialogAnswerer::kLeaveOpen)
            scan.run->dialogs.push_back(AnswerDialog(window, answer));
    }
    else if (*scan.onWindow)
        (*scan.onWindow)(window);
    else
        scan.seen->erase(window);
    return TRUE;
}

// What a child that outlived its bound still showed.
BOOL CALLBACK DescribeOpenWindow(HWND window, LPARAM param)
{
    auto& [processId, out] = *reinterpret_cast<std::pair<DWORD, std::string>*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == processId && IsWindowVisible(window))
        out += "\n  " + DescribeDialog(ReadDialogQuietly(window));
    return TRUE;
}

// A program that cannot be started gives the ChildRun as constructed, with finished false and no
// test failure added, so callers have to look at finished themselves.
ChildRun RunChildFor(const std::wstring& commandLine, const std::wstring& currentFolder, int answer,
                     const AnswerChooser& choose, const std::function<void(HWND)>& onWindow, DWORD boundMs)
{
    ChildRun run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line that it is given, so it gets a copy of its
    // own.
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &process))
        return run;
    // The process handle stays open until the end of the run, which also keeps Windows from giving
    // the process id, by which windows are matched, to another process.
    CloseHandle(process.hThread);
    std::set<HWND> seen;
    Scan scan{process.dwProcessId, &choose, &onWindow, &seen, &run};
    // On Windows the copy engine's dialogs of the child, from a watch thread;
    // the run's own bound below ends a child that waits on anything.
    std::unique_ptr<QuestionWatch> watch;
    if (AnswersThroughUiAutomation())
        watch = std::make_unique<QuestionWatch>(process.dwProcessId, [answer] { return answer; }, boundMs);
    // Takes what the watch has gathered since the last call and reports its failures on this
    // thread. The run's dialogs are therefore in the order of collection, which can differ from
    // the order of appearance when both sides answered.
    const auto collect = [&] {
        if (watch) {
            for (DialogAnswerer::Dialog& d : watch->TakeAnswered())
                run.dialogs.push_back(std::move(d));
            for (const std::string& failure : watch->TakeFailures())
                ADD_FAILURE() << failure;
        }
    };
    const DWORD start = GetTickCount();
    // Waits on the process itself; between waits, its dialogs are answered.
    while (WaitForSingleObject(process.hProcess, kScanMs) == WAIT_TIMEOUT) {
        collect();
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // it is 32 ms.
        if (GetTickCount() - start > boundMs) {
            // The windows are described before the process is ended, because they vanish with it.
            std::pair<DWORD, std::string> open{process.dwProcessId, {}};
            EnumWindows(DescribeOpenWindow, reinterpret_cast<LPARAM>(&open));
            ADD_FAILURE() << "the program did not end within " << boundMs << " ms and was ended; its open windows:"
                          << (open.second.empty() ? std::string(" none") : open.second);
            // TerminateProcess only begins the end, hence the wait after it. The 99 is not read
            // back here: exitCode stays 0 and finished stays false.
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hProcess);
            if (watch)
                watch->Stop();
            collect();
            return run;
        }
        EnumWindows(ScanWindow, reinterpret_cast<LPARAM>(&scan));
    }
    // Stopped before the last collect, so that an answer given just before the child's end is
    // still taken in.
    if (watch)
        watch->Stop();
    collect();
    run.finished = true;
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    return run;
}

} // namespace

ChildRun RunChild(const std::wstring& commandLine, const std::wstring& currentFolder, int answer,
                  const std::function<void(HWND)>& onWindow, DWORD boundMs)
{
    return RunChildFor(commandLine, currentFolder, answer, [answer](const DialogAnswerer::Dialog&) { return answer; },
                       onWindow, boundMs);
}

ChildRun RunChildChoosing(const std::wstring& commandLine, const std::wstring& currentFolder, int answer,
                          const AnswerChooser& choose, DWORD boundMs)
{
    // The empty function makes ScanWindow pass over windows that are no dialogs.
    return RunChildFor(commandLine, currentFolder, answer, choose, {}, boundMs);
}

OwnRun RunThisTestProgram(const std::string& test, const std::wstring& variable, const std::wstring& value,
                          DWORD boundMs)
{
    OwnRun run;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The path is quoted because it may hold spaces. The test's name is widened char by char,
    // which fits ASCII names.
    std::wstring line = L"\"" + std::wstring(self) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                        std::wstring(test.begin(), test.end());
    const TempFolder temp;
    const std::wstring outputFile = temp.Wide() + L"output.txt";
    // The child can write to the file only because the handle is inheritable and CreateProcessW is
    // also told to inherit handles.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE output = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot make " << WideToUtf8(outputFile);
        return run;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // Both streams share one handle and so one file position: their texts follow each other
    // instead of overwriting each other.
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    // Inherited from this process's environment, which has it for as long
    // as the start takes.
    std::wstring previous(32767, L'\0');
    // The buffer has the greatest size that Windows allows a variable, so the result is the
    // value's length without the terminator, or 0 for a variable that is not set.
    const DWORD had = GetEnvironmentVariableW(variable.c_str(), previous.data(), static_cast<DWORD>(previous.size()));
    previous.resize(had);
    SetEnvironmentVariableW(variable.c_str(), value.c_str());
    const BOOL started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // Put back before the start is checked, so that a failed start does not leave the test's value
    // behind. Null removes the variable.
    SetEnvironmentVariableW(variable.c_str(), had ? previous.c_str() : nullptr);
    CloseHandle(output);
    if (!started) {
        ADD_FAILURE() << "cannot start " << WideToUtf8(line);
        return run;
    }
    CloseHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, boundMs) == WAIT_TIMEOUT) {
        ADD_FAILURE() << test << " did not end within " << boundMs << " ms and was ended";
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, INFINITE);
    } else {
        run.finished = true;
    }
    // Read on both paths, so a run ended at the bound reports its exit code and the output written
    // so far, with finished false.
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    run.output = ReadBytes(outputFile);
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
    // The buffer cuts a caption to 63 characters, which is enough for comparing its beginning.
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
