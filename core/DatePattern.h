#pragma once
#include <string>

// What the empty pattern stands for, wherever a pattern is read.
inline constexpr char kEmptyPatternMeans[] = "yyyymmdd";

inline std::string PatternInUse(const std::string& pattern)
{
    return pattern.empty() ? std::string(kEmptyPatternMeans) : pattern;
}
