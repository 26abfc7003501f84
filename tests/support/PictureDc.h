#pragma once
// What taking a window's picture needs beyond the program's own GDI wrappers.
#include <windows.h>

#include "GdiObject.h"

using Bitmap = GdiObject<HBITMAP>;

