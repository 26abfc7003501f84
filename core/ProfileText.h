#pragma once
// A settings file saved as UTF-8 (Notepad's way), which the profile service
// would read in the code page, or with a UTF-8 mark not find the section on
// its first line: the program reads such a file itself, and writes it whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ProfileSection.h"

// Whether a profile file's bytes are UTF-8: they begin with the UTF-8 mark,
// or without it they are well-formed UTF-8 and hold a byte above 0x7F. Any
// other file is in the code page.
bool IsUtf8Profile(std::string_view bytes);

// The text of a UTF-8 profile file: without its mark, and a byte that
// starts no well-formed sequence as U+FFFD.
std::string Utf8ProfileText(std::string_view bytes);

// The keys of a section as the profile service reads them from a file of
// this text: the first section of the name (ignoring ASCII case), a line
// per key, each value cut to its first maxValueBytes bytes (never inside a
// character). None when the section is missing.
ProfileSection SectionOfText(std::string_view text, std::string_view section, std::size_t maxValueBytes);

// The text with each key stored as the profile service writes a key: the
// key's first line in the section given the value, a missing key added
// after the section's last line that is not blank, a missing section added
// at the end; every other line as it was. Lines end in CR LF.
using StoredKeys = std::vector<std::pair<std::string, std::string>>;
std::string WithKeys(std::string_view text, std::string_view section, const StoredKeys& keys);
