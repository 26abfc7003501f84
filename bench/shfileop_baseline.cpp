// The least a program can do to make the same copies as tomelo.exe in
// folder mode: per item its full path, one attribute query, the date folder
// made when it is missing, and one SHFileOperationW with the same request
// (into the date folder itself, which the shell puts the item in); a date
// folder made for a copy that did not happen is removed again. Its dialogs'
// owner is what the program's is: a window of no size, shown for its
// taskbar button with the program's icon, in a process with the program's
// manifest. Arguments: the date folder's name, then items. With
// TOMELO_BENCH_TIMES set it writes where its time went (bench/RequestTimes.h).
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "RequestTimes.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    RequestTimes times;
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.lpszClassName = L"Floor";
    RegisterClassExW(&wc);
    HWND owner = CreateWindowExW(0, L"Floor", L"トメロ・・・", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                                 0, nullptr, nullptr, instance, nullptr);
    ShowWindow(owner, SW_SHOWNA);
    const std::wstring folder = count > 1 ? args[1] : L"";
    for (int i = 2; i < count; ++i) {
        wchar_t full[MAX_PATH];
        wchar_t* name = nullptr;
        if (GetFullPathNameW(args[i], MAX_PATH, full, &name) == 0 || !name)
            continue;
        const std::wstring dir(full, name);
        const std::wstring dateFolder = dir + folder;
        bool made = false;
        LARGE_INTEGER since = RequestTimes::Now();
        const bool missing = GetFileAttributesW(dateFolder.c_str()) == INVALID_FILE_ATTRIBUTES;
        times.Add("date-folder-attributes", since);
        if (missing)
            made = CreateDirectoryW(dateFolder.c_str(), nullptr) != FALSE;
        // Lists of one name: each ends in a zero, the list in a second one.
        const std::wstring from = std::wstring(full) + L'\0';
        const std::wstring to = dateFolder + L'\0';
        SHFILEOPSTRUCTW op{};
        op.hwnd = owner;
        op.wFunc = FO_COPY;
        op.pFrom = from.c_str();
        op.pTo = to.c_str();
        op.fFlags = FOF_ALLOWUNDO;
        since = RequestTimes::Now();
        const int result = SHFileOperationW(&op);
        times.Add("copy", since);
        if ((result != 0 || op.fAnyOperationsAborted) && made)
            RemoveDirectoryW(dateFolder.c_str());
    }
    LocalFree(args);
    times.Write(count - 2);
    return 0;
}
