/*
 * Keeps the one current locale in a static object inside a function, so it is built on first use
 * whatever order other files initialise in. Installing a locale overwrites that object in place,
 * so references handed out earlier show the new values.
 */
#include "date/Locale.h"

#include <algorithm>

namespace {

LocaleValues& InstalledLocale()
{
    static LocaleValues locale = EnglishUnitedStates();
    return locale;
}

}  // namespace

LocaleValues EnglishUnitedStates()
{
    LocaleValues locale;
    locale.ShortDatePicture = "m/d/yyyy";
    locale.LongDatePicture = "dddd, mmmm d, yyyy";
    locale.DateSeparatorChar = '/';
    locale.MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::copy(EnglishMonthNames.begin(), EnglishMonthNames.end(), locale.MonthNames.begin());
    std::copy(EnglishDayAbbreviations.begin(), EnglishDayAbbreviations.end(), locale.DayAbbreviations.begin());
    locale.DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    locale.ShortTimePicture = "h:nn ampm";
    locale.LongTimePicture = "h:nn:ss ampm";
    locale.TimeSeparatorChar = ':';
    locale.TimeAmText = "AM";
    locale.TimePmText = "PM";
    // EraName is left unset and so stays empty.
    return locale;
}

const LocaleValues& CurrentLocale()
{
    return InstalledLocale();
}

void InstallLocale(const LocaleValues& locale)
{
    InstalledLocale() = locale;
}
