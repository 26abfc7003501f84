// The least a program can do to make the same copies as tomelo.exe: one
// SHFileOperationA per item, with the same request. Its arguments come in
// pairs: source, destination.
#include <windows.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    for (int i = 1; i + 1 < count; i += 2) {
        char from[MAX_PATH + 2] = {};
        char to[MAX_PATH + 2] = {};
        WideCharToMultiByte(CP_ACP, 0, args[i], -1, from, MAX_PATH, nullptr, nullptr);
        WideCharToMultiByte(CP_ACP, 0, args[i + 1], -1, to, MAX_PATH, nullptr, nullptr);
        SHFILEOPSTRUCTA op{};
        op.hwnd = owner;
        op.wFunc = FO_COPY;
        op.pFrom = from;
        op.pTo = to;
        op.fFlags = FOF_ALLOWUNDO;
        SHFileOperationA(&op);
    }
    LocalFree(args);
    return 0;
}
