#pragma once
// What a wildcard stands for: the originals, not their earlier dated
// generations, which dating again would nest or take for an original.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "System.h"

// Whether a name has exactly the shape of the pattern's date text: the same
// characters between the digit runs, and a digit run wherever the date text
// has one, as long as today's or, where an element gives one or two digits
// (a month, a day, an hour, a minute, a second), one or two.
bool HasDateShape(std::string_view name, const std::string& pattern, const DateContext& ctx);

// Whether the item's name carries a date of the pattern's shape at the end
// that the position chooses, one that dating would replace.
bool CarriesDate(const std::string& path, const std::string& pattern, int position, const DateContext& ctx);

struct WildcardMatch {
    std::string path;
    bool isFolder = false;
};

// Orders two names as the file system tells names apart (ignoring case).
using NameLess = std::function<bool(const std::string&, const std::string&)>;

// For each match of one wildcard, whether it is an earlier generation of
// another in the mode of the settings: in folder mode a folder of the date
// text's shape; in file-name mode a match that carries a date whose dated
// name is also that of a match that carries none.
std::vector<bool> EarlierGenerations(const std::vector<WildcardMatch>& matches, const std::string& pattern,
                                     const DateContext& ctx, const NameLess& less);
