#include "mrvutil/JulianCalendar.h"

#include <cmath>
#include <cstdint>

namespace {

// Day 0, 30 December 1899, is Julian Day Number 2415019.
constexpr int64_t JulianDayOfDayZero = 2415019;

// 1 January of year 1 and 31 December 9999.
constexpr int64_t FirstDay = -693593;
constexpr int64_t LastDay = 2958465;

struct JulianDay {
    int Year;
    int Month;
    int Day;
};

// Richards' inversion for the Julian calendar. Counting from 1 March 4801 BC
// puts the leap day at the end of each year; c is days since then, a Julian
// four-year cycle is 1461 days, and five months from March on are 153 days,
// which gives the month with a linear step.
JulianDay FromJulianDayNumber(int64_t julianDayNumber)
{
    const int64_t c = julianDayNumber + 32082;
    const int64_t years = (4 * c + 3) / 1461;
    const int64_t dayOfYear = c - 1461 * years / 4;
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    return {static_cast<int>(years - 4800 + monthFromMarch / 10),
            static_cast<int>(monthFromMarch + 3 - 12 * (monthFromMarch / 10)),
            static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

}  // namespace

DateTime JulianCalendarDate(DateTime date)
{
    if (!std::isfinite(date))
        return date;
    const int64_t day = WholeDays(date);
    if (day < FirstDay || day > LastDay)
        return date;
    JulianDay julian = FromJulianDayNumber(day + JulianDayOfDayZero);
    if (julian.Month == 2 && julian.Day == 29 && !LeapYear(julian.Year))
        julian.Day = 28;
    return CombineDayAndTime(WholeDays(MakeDate(julian.Year, julian.Month, julian.Day)), TimeOfDay(date));
}
