#include "GdiObject.h"

#include "Dpi.h"

Font MakeFont(const wchar_t* face, BYTE charset, int heightAt96, UINT dpi, bool underline)
{
    // A negative height asks for the character height, not the cell height.
    return Font(CreateFontW(-Scale(heightAt96, dpi), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, charset,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            face));
}
