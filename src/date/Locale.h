#pragma once
#include <array>
#include <string>

// The user's date and time conventions, in the picture language of DateText
// (m for months, n for minutes). Read once at start; only read afterwards.
struct LocaleValues {
    std::string ShortDatePicture;
    std::string LongDatePicture;
    char DateSeparatorChar = '/';
    std::array<std::string, 12> MonthAbbreviations;  // January first
    std::array<std::string, 12> MonthNames;
    std::array<std::string, 7> DayAbbreviations;  // Sunday first
    std::array<std::string, 7> DayNames;
    std::string ShortTimePicture;
    std::string LongTimePicture;
    char TimeSeparatorChar = ':';
    std::string TimeAmText;
    std::string TimePmText;
    std::string EraName;  // empty for calendars without eras
};

// The English names of the months, January first, and of the days, Sunday
// first: the fixed locale's, and the design's own captions.
inline constexpr std::array<const char*, 12> EnglishMonthNames = {"January",   "February", "March",    "April",
                                                                  "May",       "June",     "July",     "August",
                                                                  "September", "October",  "November", "December"};
inline constexpr std::array<const char*, 7> EnglishDayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// English (United States), the fixed locale of the tests.
LocaleValues EnglishUnitedStates();

// The locale in force; English (United States) until one is installed.
const LocaleValues& CurrentLocale();
void InstallLocale(const LocaleValues& locale);
