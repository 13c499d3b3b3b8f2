#include "date/WeekNumbering.h"

#include "date/CalendarHelpers.h"

#include <cmath>
#include <cstdint>

int WeekdayIndex(int firstDay, int weekday)
{
    if (firstDay <= 1)
        return weekday;
    // The list 1..7 turned firstDay - 1 times, its last element to the
    // front each time, holds this at place weekday.
    const int64_t offset = static_cast<int64_t>(weekday) - firstDay;
    return static_cast<int>(((offset % 7) + 7) % 7) + 1;
}

void DayAndWeekText(DateTime date, int weekMode, std::string& dayOfYearText, std::string& weekNumberText)
{
    const int year = BreakDate(date).Year;
    const DateTime yearStart = StartOfYear(date);
    const auto dayOfYear = static_cast<int>(WholeDays(date) - WholeDays(yearStart) + 1);

    const std::string padded = "00" + std::to_string(dayOfYear);
    dayOfYearText = padded.substr(padded.size() - 3);

    // Where 1 January stands in its week, and the first day of the year
    // that starts a week.
    const int newYearPlace = WeekdayIndex(weekMode, WeekdayNumber(yearStart));
    const int firstWeekStart = newYearPlace == 1 ? 1 : 9 - newYearPlace;
    const double weeksIn = (dayOfYear - firstWeekStart) / 7.0;  // negative before that first start
    const int wholeWeeks = static_cast<int>(std::trunc(weeksIn));

    int week;
    if (newYearPlace > 4) {
        // 1 January's week has its fourth day in December: that week, and
        // the days before the first week start, close the previous year.
        if (weeksIn < 0)
            week = newYearPlace == 5 || (newYearPlace == 6 && LeapYear(year - 1)) ? 53 : 52;
        else
            week = wholeWeeks + 1;
    } else if (weeksIn < 0 || newYearPlace == 1) {
        week = wholeWeeks + 1;
    } else {
        week = wholeWeeks + 2;  // 1 January's own short week is week 1
    }

    // The last days of December belong to week 1 of the next year unless
    // the next 1 January is the fifth day of its week (or, in a leap year,
    // the sixth).
    const int yearLength = LeapYear(year) ? 366 : 365;
    const int nextNewYearPlace = WeekdayIndex(weekMode, WeekdayNumber(yearStart + yearLength));
    if (week > 52 && dayOfYear > 7) {
        if (LeapYear(year) && nextNewYearPlace == 6)
            week = 53;
        else if (nextNewYearPlace != 5)
            week = 1;
    }

    weekNumberText = std::to_string(week);
}
