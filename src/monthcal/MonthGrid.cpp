/*
 * Lays out a month page by counting days from 30 December 1899. The constructor fixes the day in
 * the top left cell, and lookups from cell to day and back are offsets from it. The week column is
 * separate: the first week number is parsed from formatted text, then counted on row by row with
 * wraps at the year's ends.
 */
#include "monthcal/MonthGrid.h"

#include "date/WeekNumbering.h"

#include <charconv>
#include <chrono>
#include <string>

namespace {

constexpr std::chrono::sys_days DayZero{std::chrono::December / 30 / 1899};

}  // namespace

// The second remainder keeps days before day 0 in range: -8 gives -2, then 5, so weekday 6, a
// Friday.
int WeekdayOfSerial(int64_t serial)
{
    // Day 0, 30 December 1899, was a Saturday.
    return static_cast<int>(((serial + 6) % 7 + 7) % 7) + 1;
}

int64_t DaySerial(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return (date - DayZero).count();
}

// FirstShown reads FirstDay and, through ColumnOf, FirstWeekday, so both must stay declared before
// it in the class.
MonthGrid::MonthGrid(int year, int month, FirstDayOfWeek firstDay)
    : YearValue(year)
    , MonthValue(month)
    , FirstWeekday(firstDay)
    , FirstDay(DaySerial(year, month, 1))
    , FirstShown(FirstDay - ColumnOf(WeekdayOfSerial(FirstDay)))
{
}

int WeekdayColumnOf(int weekday, FirstDayOfWeek firstDay)
{
    if (firstDay == FirstDayOfWeek::Sunday)
        return weekday - 1;
    return weekday == 1 ? 6 : weekday - 2;
}

int MonthGrid::ColumnOf(int weekday) const
{
    return WeekdayColumnOf(weekday, FirstWeekday);
}

int64_t MonthGrid::DayAt(GridCell cell) const
{
    return FirstShown + int64_t{cell.Row} * Columns + cell.Column;
}

YearMonthDay MonthGrid::DateAt(GridCell cell) const
{
    const std::chrono::year_month_day date{DayZero + std::chrono::days{DayAt(cell)}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::optional<GridCell> MonthGrid::CellOf(int64_t day) const
{
    // Negative offsets must be refused before dividing: -1 / 7 is 0 and would pass as row 0.
    const int64_t offset = day - FirstShown;
    if (offset < 0 || offset >= int64_t{Rows} * Columns)
        return std::nullopt;
    return GridCell{static_cast<int>(offset / Columns), static_cast<int>(offset % Columns)};
}

bool MonthGrid::InMonth(int64_t day) const
{
    return day >= FirstDay && day < FirstDay + MonthDays(YearValue, MonthValue);
}

std::array<int, MonthGrid::Rows> MonthGrid::WeekNumbers() const
{
    // The numbers run on from the month's first week; a row that passes the
    // year's last week starts again at 1.
    const int weeksInYear = WeeksInYear();
    std::array<int, Rows> weeks{};
    int week = FirstWeekOfMonth() - 1;
    for (int row = 0; row < Rows; ++row) {
        ++week;
        if (week < 1)
            week = 1;
        // Only a January that opens in the old year's last week gets here. January 2021 in Monday
        // weeks shows 53, then 54 becomes 1; subtracting the 52 weeks of 2021 would give 2.
        if (row == 1 && week > 52)
            week = 1;
        // The end of December: 2024 in Monday weeks runs 48 to 52, then 53 - 52 = 1.
        if (row > 0 && week > weeksInYear)
            week -= weeksInYear;
        weeks[static_cast<std::size_t>(row)] = week;
    }
    return weeks;
}

int MonthGrid::FirstWeekOfMonth() const
{
    std::string dayOfYear;
    std::string week;
    DayAndWeekText(MakeDate(YearValue, MonthValue, 1), FirstWeekday == FirstDayOfWeek::Sunday ? 1 : 2, dayOfYear, week);
    int value = 0;
    // Text without a leading number leaves 0, which WeekNumbers raises to 1.
    std::from_chars(week.data(), week.data() + week.size(), value);
    return value;
}

int MonthGrid::WeeksInYear() const
{
    int days = LeapYear(YearValue) ? 366 : 365;
    // Take away the days before the first full week and add those up to the
    // end of the last one that belongs to the year.
    const int first = ColumnOf(WeekdayOfSerial(DaySerial(YearValue, 1, 1))) + 1;
    days = first > 4 ? days - first : days + 7 - first;
    const int last = ColumnOf(WeekdayOfSerial(DaySerial(YearValue, 12, 31))) + 1;
    days = last > 3 ? days + 7 - last : days - last;
    const int weeks = days / 7;
    // Years that begin in the last three columns come out as 51. For 2023 in Monday weeks, first
    // and last are both 7: 365 - 7 = 358, and 358 / 7 = 51. For 2020 they are 3 and 4: 366 + 4 + 3
    // = 373, which gives 53.
    return weeks == 51 ? 52 : weeks;
}
