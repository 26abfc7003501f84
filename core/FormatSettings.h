#pragma once
#include <array>
#include <string>
#include <vector>

// An era of the Japanese calendar: from its first day on, years count from 1.
struct Era {
    int startYear;
    int startMonth;
    int startDay;
    std::string name;   // e.g. the two characters of 平成
};

// The regional data behind the date formatter, in UTF-8. On Windows it
// comes from the user's locale; tests give their own.
struct FormatSettings {
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDateFormat = "yyyy/mm/dd";
    std::string longDateFormat = "dddd, mmmm d, yyyy";
    std::string shortTimeFormat = "h:mm";
    std::string longTimeFormat = "h:mm:ss";
    std::string timeAMString = "AM";
    std::string timePMString = "PM";
    std::array<std::string, 12> shortMonthNames;
    std::array<std::string, 12> longMonthNames;
    std::array<std::string, 7> shortDayNames;   // Sunday first
    std::array<std::string, 7> longDayNames;    // Sunday first
    std::vector<Era> eras;                      // oldest first
};
