#pragma once
#include <string>
#include "System.h"

// What the empty pattern stands for.
inline constexpr char kEmptyPatternMeans[] = "yyyymmdd";

// Today's date text of a pattern; the empty pattern stands for
// kEmptyPatternMeans.
std::string MakeDateText(std::string pattern, const DateContext& ctx);
// The name of today's date folder.
std::string MakeFolderName(std::string pattern, const DateContext& ctx);
// The bare name of the dated copy of path: today's date at the start
// (position 0) or at the end (any other position), an old date of the same
// shape at that end replaced.
std::string MakeDatedName(std::string path, std::string pattern, int position, const DateContext& ctx);

// The base name less a date of the pattern's shape at the chosen end.
std::string StripDate(std::string base, std::string pattern, int position, const DateContext& ctx);
std::string StripLeadingDate(std::string base, std::string pattern, const DateContext& ctx);
std::string StripTrailingDate(std::string base, std::string pattern, const DateContext& ctx);
