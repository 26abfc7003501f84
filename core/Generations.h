#pragma once
// What a wildcard or a selection stands for: the originals, not their
// earlier dated generations, which dating again would nest or take for an
// original.
#include <string>
#include <vector>

#include "DatingRule.h"
#include "FileNames.h"
#include "System.h"

// Whether the item's name carries a date of the pattern's shape at the
// place, one that dating would replace.
bool CarriesDate(const std::string& path, const std::string& pattern, DatePlace place, const DateContext& ctx);

struct WildcardMatch {
    std::string path;
    bool isFolder = false;
};

// For each match of one wildcard, whether it is an earlier generation of
// another under the rule: with a date folder, a folder whose whole name has
// the date text's shape; with dated names, a match whose name is the dated
// name of another match that carries no date at that place, as it is made
// now, with a date of the same shape in place of today's.
std::vector<bool> EarlierGenerations(const std::vector<WildcardMatch>& matches, const DatingRule& rule,
                                     const DateContext& ctx, const FileNames& names);

// For each named item of one batch or one drop (full paths, each with what
// the disk says it is), whether it is left out as an earlier copy: an
// earlier generation of another item of its folder, where in folder mode
// that other item is no date folder (a date folder named alone, or with
// other date folders only, is the user's own, such as a photo import's).
std::vector<bool> EarlierCopiesInSelection(const std::vector<WildcardMatch>& items, const DatingRule& rule,
                                           const DateContext& ctx, const FileNames& names);
