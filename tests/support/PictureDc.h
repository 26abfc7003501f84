#pragma once
// What taking a window's picture needs beyond the program's own GDI wrappers.
#include <windows.h>

#include "GdiObject.h"

using Bitmap = GdiObject<HBITMAP>;

// A memory device context like another, deleted at the end of its scope.
class MemoryDc {
public:
    explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};
