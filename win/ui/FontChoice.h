#pragma once
// Which face a form draws its captions with. The layouts ask for Japanese
// faces that an English Windows may lack; the system's font mapper then
// picks some face of the character set, which may have no glyphs for the
// Latin letters and digits of the captions, and they are drawn as boxes.
#include <optional>
#include <string>

#include "FontSpec.h"

// The wanted face where it is installed. Otherwise an installed face of the
// wanted character set with a glyph for every character of mustShow (the
// mapper's own pick first, when it is one); none when no face has them all,
// and the caller falls back on the system's message font.
std::optional<std::wstring> FaceToUse(const FontSpec& wanted, const std::wstring& mustShow);
