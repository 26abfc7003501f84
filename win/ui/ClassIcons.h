#pragma once
#include <windows.h>

// The program's icon (resource 1) for a window class, large and small. The
// small one is loaded from its own image, once for every class: left out,
// each registration would scale one down from the large icon.
void SetClassIcons(WNDCLASSEXW& windowClass);
