#include "WinFormatSettings.h"

#include <windows.h>

#include <vector>

#include "StrToInt.h"
#include "WinText.h"

namespace {

std::string LocaleText(LCTYPE type, const char* fallback)
{
    const int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, nullptr, 0);
    if (size <= 1)
        return fallback;
    std::vector<wchar_t> buffer(static_cast<size_t>(size));
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer.data(), size);
    return n > 1 ? WideToUtf8(std::wstring(buffer.data(), static_cast<size_t>(n - 1))) : std::string(fallback);
}

// The eras of the Japanese calendar with their first days. An era name that
// the ANSI code page cannot hold is left out, as the system's own era data
// is on such a system: "g" then gives nothing and "e" the year.
std::vector<Era> JapaneseEras(const AnsiConverter& ansi)
{
    struct Entry { int y, m, d; const char* utf8; };
    static const Entry table[] = {
        {1868, 1, 1, "明治"}, {1912, 7, 30, "大正"}, {1926, 12, 25, "昭和"},
        {1989, 1, 8, "平成"}, {2019, 5, 1, "令和"},
    };
    std::vector<Era> eras;
    for (const Entry& e : table) {
        if (WideToAnsi(Utf8ToWide(e.utf8), ansi))
            eras.push_back(Era{e.y, e.m, e.d, e.utf8});
    }
    return eras;
}

} // namespace

FormatSettings LoadFormatSettings()
{
    return LoadFormatSettings(SystemAnsiConverter());
}

FormatSettings LoadFormatSettings(const AnsiConverter& ansi)
{
    FormatSettings fs;
    fs.dateSeparator = LocaleText(LOCALE_SDATE, "/");
    fs.timeSeparator = LocaleText(LOCALE_STIME, ":");
    fs.shortDateFormat = LocaleText(LOCALE_SSHORTDATE, "m/d/yy");
    fs.longDateFormat = LocaleText(LOCALE_SLONGDATE, "mmmm d, yyyy");
    fs.timeAMString = LocaleText(LOCALE_S1159, "am");
    fs.timePMString = LocaleText(LOCALE_S2359, "pm");

    // Windows' own time pictures use letters that mean something else to
    // the formatter ("tt", "H"); build them from the parts instead.
    const std::string hour = StrToIntDef(LocaleText(LOCALE_ITLZERO, "0"), 0) == 0 ? "h" : "hh";
    std::string prefix;
    std::string postfix;
    if (StrToIntDef(LocaleText(LOCALE_ITIME, "0"), 0) == 0) {
        if (StrToIntDef(LocaleText(LOCALE_ITIMEMARKPOSN, "0"), 0) == 0)
            postfix = " AMPM";
        else
            prefix = "AMPM ";
    }
    fs.shortTimeFormat = prefix + hour + ":mm" + postfix;
    fs.longTimeFormat = prefix + hour + ":mm:ss" + postfix;

    for (int i = 0; i < 12; ++i) {
        fs.shortMonthNames[i] = LocaleText(LOCALE_SABBREVMONTHNAME1 + i, "");
        fs.longMonthNames[i] = LocaleText(LOCALE_SMONTHNAME1 + i, "");
    }
    // Windows counts the days from Monday; the formatter from Sunday.
    for (int i = 0; i < 7; ++i) {
        const int windowsDay = (i + 6) % 7;
        fs.shortDayNames[i] = LocaleText(LOCALE_SABBREVDAYNAME1 + windowsDay, "");
        fs.longDayNames[i] = LocaleText(LOCALE_SDAYNAME1 + windowsDay, "");
    }
    fs.eras = JapaneseEras(ansi);
    return fs;
}
