/*
 * Tests a UTF-8 name against the Windows naming rules by plain byte and ASCII comparisons, without
 * asking the file system. IsUsableName joins the three narrower tests, each of which can also be
 * called alone.
 */
#include "NameRules.h"

#include <array>

#include "AsciiCase.h"

bool HoldsForbiddenCharacter(std::string_view text)
{
    for (const char c : text) {
        // Without the cast, bytes of non-ASCII characters would be negative where char is signed,
        // and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view(kInvalidNameChars).find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

bool EndsInDotOrBlank(std::string_view name)
{
    return !name.empty() && (name.back() == '.' || name.back() == ' ');
}

bool IsReservedDeviceName(std::string_view name)
{
    // The device is named by what stands before the first dot, less the
    // blanks before that dot: "NUL .txt" is the null device too.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (SameIgnoringAsciiCase(stem, device))
            return true;
    }
    // "COM" without a number is an ordinary name.
    if (stem.size() < 4)
        return false;
    const std::string_view head = stem.substr(0, 3);
    if (!SameIgnoringAsciiCase(head, "COM") && !SameIgnoringAsciiCase(head, "LPT"))
        return false;
    const std::string_view number = stem.substr(3);
    static constexpr std::array<std::string_view, 3> kSuperscripts = {"\u00B9", "\u00B2", "\u00B3"};
    // Exactly one digit: "COM1" is reserved, "COM10" is not.
    if (number.size() == 1 && std::isdigit(static_cast<unsigned char>(number[0])))
        return true;
    // A superscript takes two bytes in UTF-8, so the whole rest is compared, not one char.
    for (const std::string_view superscript : kSuperscripts) {
        if (number == superscript)
            return true;
    }
    return false;
}

bool IsUsableName(std::string_view name)
{
    // Emptiness is tested here because the other tests all answer false for an empty name.
    return !name.empty() && name != "." && name != ".." && !HoldsForbiddenCharacter(name) &&
           !EndsInDotOrBlank(name) && !IsReservedDeviceName(name);
}
