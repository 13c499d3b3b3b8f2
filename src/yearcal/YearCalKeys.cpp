/*
 * Turns one key press into a new day within the year shown. The time of day is dropped first, each
 * key then proposes a day, and a single clamp at the end keeps it inside the year.
 */
#include "yearcal/YearCalKeys.h"

#include <algorithm>

bool YearCalStep(int32_t year, DateTime from, DateTime today, YearCalKey key, DateTime& to)
{
    if (year < 1 || year > 9999)
        return false;
    const int y = static_cast<int>(year);
    const DateTime first = MakeDate(y, 1, 1);
    const DateTime last = MakeDate(y, 12, 31);
    auto day = static_cast<DateTime>(WholeDays(from));
    if (day < first || day > last) {
        // Coming in from elsewhere: the first key only shows where it starts.
        const auto todayDay = static_cast<DateTime>(WholeDays(today));
        to = todayDay >= first && todayDay <= last ? todayDay : first;
        return true;
    }
    const YearMonthDay now = BreakDate(day);
    switch (key) {
    case YearCalKey::Left:
        day -= 1;
        break;
    case YearCalKey::Right:
        day += 1;
        break;
    case YearCalKey::Up:
        day -= 7;
        break;
    case YearCalKey::Down:
        day += 7;
        break;
    case YearCalKey::PageUp:
    case YearCalKey::PageDown: {
        const int month = now.Month + (key == YearCalKey::PageUp ? -1 : 1);
        // PageUp in January or PageDown in December leaves the day as it is.
        if (month < 1 || month > 12)
            break;
        // From 31 March, PageUp gives 28 February, or 29 in a leap year.
        day = MakeDate(y, month, std::min(now.Day, MonthDays(y, month)));
        break;
    }
    case YearCalKey::Home:
        day = MakeDate(y, now.Month, 1);
        break;
    case YearCalKey::End:
        day = MakeDate(y, now.Month, MonthDays(y, now.Month));
        break;
    }
    // Day and week steps can overshoot: Up from 3 January proposes 27 December and ends on 1
    // January.
    to = std::clamp(day, first, last);
    return true;
}
