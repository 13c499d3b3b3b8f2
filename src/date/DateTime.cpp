#include "date/DateTime.h"

#include "date/Errors.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;

constexpr sys_days DayZero = sys_days{December / 30 / 1899};

// Far beyond years 1..9999 but well inside what the calendar types hold, so
// a wild value still breaks into some date instead of overflowing.
constexpr double WholeDayLimit = 10'000'000;

// 1 January of year 1 is day -693593; the weekday formula counts from the
// day before it, so its dividend is never negative for valid dates.
constexpr int64_t DaysBeforeYearOne = 693594;

}  // namespace

bool LeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthDays(int year, int month)
{
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && LeapYear(year) ? 29 : Lengths[month - 1];
}

DateTime MakeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthDays(year, month))
        throw EConvertError(InvalidDateMessage);
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<DateTime>((date - DayZero).count());
}

YearMonthDay BreakDate(DateTime date)
{
    const year_month_day ymd{DayZero + days{WholeDays(date)}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int WeekdayNumber(DateTime date)
{
    const int64_t shifted = WholeDays(date) + DaysBeforeYearOne;
    const int64_t remainder = ((shifted % 7) + 7) % 7;  // non-negative before year 1 too
    return static_cast<int>(remainder) + 1;
}

DateTime AddMonths(DateTime date, int months)
{
    const YearMonthDay start = BreakDate(date);
    int year = start.Year + months / 12;
    int month = start.Month + months % 12;  // the remainder keeps the sign of months
    if (month < 1 || month > 12) {
        const int step = months < 0 ? -1 : 1;
        year += step;
        month -= 12 * step;
    }
    const int day = std::min(start.Day, MonthDays(year, month));
    return CombineDayAndTime(WholeDays(MakeDate(year, month, day)), TimeOfDay(date));
}

int64_t WholeDays(DateTime date)
{
    if (std::isnan(date))
        return 0;
    return static_cast<int64_t>(std::clamp(std::trunc(date), -WholeDayLimit, WholeDayLimit));
}

double TimeOfDay(DateTime date)
{
    if (!std::isfinite(date))
        return 0;
    return std::fabs(date - std::trunc(date));
}

DateTime CombineDayAndTime(int64_t day, double timeOfDay)
{
    const auto whole = static_cast<double>(day);
    return day < 0 ? whole - timeOfDay : whole + timeOfDay;
}
