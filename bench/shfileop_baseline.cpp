// The least a program can do to make the same copies as tomelo.exe: one
// SHFileOperationW per item, with the same request. Its arguments come in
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
        // Lists of one name: each ends in a zero, the list in a second one.
        const std::wstring from = std::wstring(args[i]) + L'\0';
        const std::wstring to = std::wstring(args[i + 1]) + L'\0';
        SHFILEOPSTRUCTW op{};
        op.hwnd = owner;
        op.wFunc = FO_COPY;
        op.pFrom = from.c_str();
        op.pTo = to.c_str();
        op.fFlags = FOF_ALLOWUNDO;
        SHFileOperationW(&op);
    }
    LocalFree(args);
    return 0;
}
