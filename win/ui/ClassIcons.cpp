#include "ClassIcons.h"

void SetClassIcons(WNDCLASSEXW& windowClass)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    // Shared: the system keeps it, and the next class gets the same one.
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}
