/*
 * Lays the days of one month out in week rows. The columns get their weekdays first; then a single
 * pass over the days fills a row, numbers it when it closes and starts the next. Cells that no day
 * reaches keep Day 0, which marks the blanks before the first and after the last of the month.
 */
#include "mrvutil/MonthPage.h"

#include "date/WeekNumbering.h"

#include <string>

MonthPage BuildMonthPage(DateTime date, DateTime today, int firstWeekday, const std::array<bool, 8>& weekendDays)
{
    MonthPage page;
    const YearMonthDay shown = BreakDate(date);
    page.Year = shown.Year;
    page.Month = shown.Month;
    for (int column = 0; column < 7; ++column) {
        // With firstWeekday 2 the columns hold 2, 3, 4, 5, 6, 7, 1.
        page.ColumnWeekdays[column] = (firstWeekday - 1 + column) % 7 + 1;
        page.WeekendColumns[column] = weekendDays[page.ColumnWeekdays[column]];
    }

    const DateTime first = MakeDate(shown.Year, shown.Month, 1);
    const YearMonthDay todayParts = BreakDate(today);
    // Year and month must match as well, or the same day number would be marked in every other
    // month.
    const bool todayInMonth = todayParts.Year == shown.Year && todayParts.Month == shown.Month;
    const int days = MonthDays(shown.Year, shown.Month);
    // A month that begins on a Wednesday, in weeks from Monday, starts in column 2, leaving
    // columns 0 and 1 blank.
    int column = WeekdayIndex(firstWeekday, WeekdayNumber(first)) - 1;

    MonthPageWeek week;
    int weekStartDay = 1;
    for (int day = 1; day <= days; ++day) {
        week.Days[column] = {day, todayInMonth && todayParts.Day == day};
        // The last day closes its row even when the row is not full; otherwise an incomplete final
        // week would be lost.
        if (column == 6 || day == days) {
            // Every day of a week row carries the same number; the row's
            // first day of the month stands for it.
            std::string dayOfYear;
            std::string weekNumber;
            DayAndWeekText(first + (weekStartDay - 1), firstWeekday, dayOfYear, weekNumber);
            week.WeekNumber = std::stoi(weekNumber);
            page.Weeks.push_back(week);
            // The row starts afresh, or a short last week would still show days of the week
            // before.
            week = MonthPageWeek{};
            weekStartDay = day + 1;
            column = 0;
        } else {
            ++column;
        }
    }
    return page;
}
