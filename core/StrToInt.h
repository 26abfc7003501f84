#pragma once
#include <string>

// The class library's integer parsing: optional leading blanks and sign, then
// decimal digits within the signed 32-bit range, or up to eight hexadecimal
// digits after "$" taken as a 32-bit pattern. Anything else gives def.
int StrToIntDef(const std::string& text, int def);
