#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

void LoadCommonControls()
{
    [[maybe_unused]] static const bool loaded = [] {
        HMODULE module = LoadLibraryW(L"comctl32.dll");
        using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        auto init = module ? reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(module, "InitCommonControlsEx")))
                           : nullptr;
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        return init && init(&controls);
    }();
}
