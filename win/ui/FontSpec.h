#pragma once
#include <windows.h>

// A font as a layout asks for it.
struct FontSpec {
    const wchar_t* face;
    BYTE charset;
    int height;       // character height in pixels at 96 dpi
    bool underline;
};
