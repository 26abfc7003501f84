#pragma once
// Which font a form draws its captions with. The layouts ask for Japanese
// faces that an English Windows may lack; the system's font mapper then
// picks some face of the character set, which may have no glyphs for the
// Latin letters and digits of the captions, and they are drawn as boxes.
#include <string>

#include "FontSpec.h"
#include "GdiObject.h"

// The font that the layout asks for, sized for dpi, where its face is
// installed, or where the face that the mapper gives for it has the wanted
// character set and a glyph for every character of mustShow. Otherwise the
// same in an installed face of the character set that has them all; as a
// last resort the system's message font.
Font FontToUse(const FontSpec& wanted, const std::wstring& mustShow, UINT dpi);
