#include "WinFormatSettings.h"

#include <windows.h>

#include <vector>

#include "JapaneseEras.h"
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

} // namespace

FormatSettings LoadFormatSettings()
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
    // The era names come from the program's own table: they reach names
    // through the wide API only, so no code page can lose one.
    fs.eras = JapaneseEras();
    return fs;
}
