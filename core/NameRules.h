#pragma once
// What Windows takes as one file or folder name on its ordinary paths. A
// name outside these rules is not what it looks like: "a:b" is a stream of
// the file a, "NUL.txt" is the null device, "report." is the file "report",
// ".." is the parent folder.
#include <string_view>

// The characters that file and folder names cannot hold.
inline constexpr char kInvalidNameChars[] = "\\/:*?\"<>|";

// One of \ / : * ? " < > | or a control character.
bool HoldsForbiddenCharacter(std::string_view text);
// The name ends in a dot or a blank, which the ordinary path drops.
bool EndsInDotOrBlank(std::string_view name);
// CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9 (also with a superscript 1, 2 or
// 3), CONIN$ or CONOUT$, alone or before an extension (blanks between them
// too: "con  .doc"), in any case.
bool IsReservedDeviceName(std::string_view name);
// Not empty, not "." or "..", and none of the above.
bool IsUsableName(std::string_view name);
