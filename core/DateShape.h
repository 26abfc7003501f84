#pragma once
// What a date text of a pattern looks like at any moment: the characters
// that stay, a run of digits where a number stands, and any name that a
// name's element can give. An earlier copy's date has this shape, whatever
// its day.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FormatDateTime.h"
#include "System.h"

class DateShape {
public:
    // The empty pattern stands for kEmptyPatternMeans, as for the date text.
    DateShape(const std::string& pattern, const DateContext& ctx);

    // Whether the whole text has the shape: each number with as many digits
    // as its element gives at some moment (a month one or two), each name
    // one that its element gives on some day.
    bool Matches(std::string_view text) const;
    // A day's, a month's, an era's or am/pm's name: the characters of such
    // a date text change from day to day.
    bool HoldsName() const;
    bool IsEmpty() const { return elements_.empty(); }
    // The length of the longest start (end) of s that has the shape, or
    // npos where none has.
    std::size_t LongestAtStart(std::string_view s) const;
    std::size_t LongestAtEnd(std::string_view s) const;

private:
    // For each place in s: whether the whole shape matches what stands
    // before it (Ends), or after it (Starts).
    std::vector<bool> Ends(std::string_view s) const;
    std::vector<bool> Starts(std::string_view s) const;

    std::vector<DateElement> elements_;
};
