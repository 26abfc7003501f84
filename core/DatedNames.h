#pragma once
#include <string>
#include "DatingRule.h"
#include "System.h"

// Today's date text of a pattern; the empty pattern stands for
// kEmptyPatternMeans.
std::string MakeDateText(std::string pattern, const DateContext& ctx);
// The name of today's date folder.
std::string MakeFolderName(std::string pattern, const DateContext& ctx);
// The bare name of the dated copy of path: today's date at the chosen
// place, an old date of the same shape there replaced.
std::string MakeDatedName(std::string path, std::string pattern, DatePlace place, const DateContext& ctx);

// The base name less a date of the pattern's shape at the chosen place.
std::string StripDate(std::string base, std::string pattern, DatePlace place, const DateContext& ctx);
std::string StripLeadingDate(std::string base, std::string pattern, const DateContext& ctx);
std::string StripTrailingDate(std::string base, std::string pattern, const DateContext& ctx);
