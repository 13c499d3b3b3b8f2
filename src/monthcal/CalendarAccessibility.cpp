/*
 * Turns the month calendar's state into names, descriptions and flags for a screen reader.
 * Positions are translated between table columns, which may include a week column, and the seven
 * weekday columns of the grid. Day cells are worked out afresh from the grid, selection and clock
 * on each call, while week numbers and the header text are read from the captions the calendar
 * last set.
 */
#include "monthcal/CalendarAccessibility.h"

#include "date/Clock.h"
#include "date/DateText.h"
#include "date/Locale.h"
#include "monthcal/MonthCalendar.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr const char* TodayText = "Today";
constexpr const char* OtherMonthText = "Another month";
constexpr const char* WeekendText = "Excluded: weekend";
constexpr const char* ListedDateText = "Excluded: listed date";
constexpr const char* WeekText = "Week";

void AppendFact(std::string& text, const char* fact)
{
    // The separator goes in before every fact but the first, giving for example "Today, Excluded:
    // weekend".
    if (!text.empty())
        text += ", ";
    text += fact;
}

// Year, month and day of any day count, also outside years 1..9999.
std::string NumericDate(DateTime date)
{
    using namespace std::chrono;
    // Day count 0 is 30 December 1899, so 1 gives "1899-12-31".
    constexpr sys_days dayZero{December / 30 / 1899};
    const year_month_day ymd{dayZero + days{WholeDays(date)}};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buffer;
}

}  // namespace

CalendarAccessibility::CalendarAccessibility(const MonthCalendar& calendar, DayExclusionLookup exclusion)
    : Calendar(calendar)
    , Exclusion(std::move(exclusion))
{
}

bool CalendarAccessibility::HasWeekColumn() const
{
    return Calendar.Options().Has(coShowWeeks);
}

std::optional<int> CalendarAccessibility::WeekdayColumnOf(int tableColumn) const
{
    // With a week column showing, table column 0 becomes -1 and has no weekday, and table column 1
    // becomes weekday column 0.
    const int column = tableColumn - (HasWeekColumn() ? 1 : 0);
    if (column < 0 || column >= WeekdayColumns)
        return std::nullopt;
    return column;
}

DateTime CalendarAccessibility::DateAt(GridCell position) const
{
    return static_cast<DateTime>(Calendar.Grid().DayAt(position));
}

std::optional<GridCell> CalendarAccessibility::PositionOf(DateTime date) const
{
    return Calendar.Grid().CellOf(WholeDays(date));
}

AccessibleDayCell CalendarAccessibility::DayCell(GridCell position) const
{
    AccessibleDayCell cell;
    cell.Date = DateAt(position);
    const int64_t day = WholeDays(cell.Date);
    cell.Name = SpokenDate(cell.Date);
    const DateTime start = Calendar.SelectionStart();
    const DateTime end = Calendar.SelectionEnd();
    // Two zeros mean no selection; without that test, 30 December 1899, which is day 0, would
    // count as selected. Whole days are compared, so times of day in the selection do not matter.
    cell.Selected = (start != 0 || end != 0) && WholeDays(start) <= day && day <= WholeDays(end);
    cell.Today = day == WholeDays(::Today());
    cell.Current = day == WholeDays(Calendar.GetDate());
    cell.OtherMonth = !Calendar.Grid().InMonth(day);
    // Days outside years 1..9999 are no dates for the exclusion rule.
    if (Exclusion && cell.Date >= MakeDate(1, 1, 1) && cell.Date <= MakeDate(9999, 12, 31))
        cell.Exclusion = Exclusion(cell.Date);

    // The facts are added in a fixed order: today, other month, then the exclusion.
    if (cell.Today)
        AppendFact(cell.Description, TodayText);
    if (cell.OtherMonth)
        AppendFact(cell.Description, OtherMonthText);
    if (cell.Exclusion == DayExclusion::Weekend)
        AppendFact(cell.Description, WeekendText);
    else if (cell.Exclusion == DayExclusion::ListedDate)
        AppendFact(cell.Description, ListedDateText);
    return cell;
}

std::string CalendarAccessibility::ColumnHeader(int weekdayColumn) const
{
    // Column 0 is Sunday in a week from Sunday, Monday in one from Monday.
    const int sundayFirst = Calendar.FirstWeekday() == FirstDayOfWeek::Sunday ? weekdayColumn : (weekdayColumn + 1) % 7;
    // The names are looked up from Sunday at 0. In a week from Monday, column 0 gives 1 and column
    // 6 gives 7 % 7 = 0, Sunday.
    return CurrentLocale().DayNames.at(static_cast<std::size_t>(sundayFirst));
}

std::string CalendarAccessibility::WeekColumnHeader()
{
    return WeekText;
}

std::string CalendarAccessibility::WeekCellName(int row) const
{
    // The panels have a row above the days, so grid row 0 is panel row 1; panel column 0 holds the
    // week numbers.
    return std::string(WeekText) + " " + Calendar.Cell(row + 1, 0).Caption();
}

std::string CalendarAccessibility::CaptionText() const
{
    return Calendar.HeaderPanel().Caption();
}

std::string CalendarAccessibility::SpokenDate(DateTime date)
{
    // The upper test lets any time on 31 December 9999 through to the long form.
    if (date < MakeDate(1, 1, 1) || date >= MakeDate(9999, 12, 31) + 1)
        return NumericDate(date);
    try {
        return DateText(CurrentLocale().LongDatePicture, date);
    } catch (...) {
        // A picture the date writer refuses still leaves the date readable.
        return NumericDate(date);
    }
}
