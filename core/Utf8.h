#pragma once
#include <cstddef>
#include <string_view>

// The UTF-8 rules the core needs, without any system call.

// The bytes of the well-formed sequence at pos (1 to 4), or 0 where none
// starts there (a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF, or a sequence cut off).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos);

bool IsWellFormedUtf8(std::string_view s);

// The bytes of the character at pos, which is below s.size(): a byte that
// starts no sequence counts as a character of its own.
std::size_t Utf8CharLength(std::string_view s, std::size_t pos);

// UTF-16 units of well-formed text: two for a character past U+FFFF. A byte
// that starts no sequence counts one (Windows puts U+FFFD there).
std::size_t Utf16Length(std::string_view s);
