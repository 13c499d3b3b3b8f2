#pragma once
#include "date/DateTime.h"
#include "datetools/ExcludedDay.h"
#include "monthcal/MonthGrid.h"

#include <functional>
#include <optional>
#include <string>

class MonthCalendar;

using DayExclusionLookup = std::function<DayExclusion(DateTime day)>;

// One day cell as a screen reader presents it: the full date as its name,
// what is special about it as states and a short description.
struct AccessibleDayCell {
    DateTime Date = 0;
    std::string Name;
    std::string Description;
    bool Selected = false;
    bool Today = false;
    bool OtherMonth = false;
    // The calendar's own date: where the keyboard is.
    bool Current = false;
    DayExclusion Exclusion = DayExclusion::None;
};

// The month calendar's grid read for assistive technology. The calendar
// must have been rebuilt (UpdateCalendar) for the week numbers; the dates
// follow from its month and first weekday alone.
class CalendarAccessibility {
public:
    static constexpr int WeekRows = 6;
    static constexpr int WeekdayColumns = 7;

    explicit CalendarAccessibility(const MonthCalendar& calendar, DayExclusionLookup exclusion = {});

    // The week-number column leads the row when the calendar shows it.
    bool HasWeekColumn() const;
    int ColumnCount() const { return WeekdayColumns + (HasWeekColumn() ? 1 : 0); }
    // The weekday column of a table column; none for the week column.
    std::optional<int> WeekdayColumnOf(int tableColumn) const;
    int TableColumnOf(int weekdayColumn) const { return weekdayColumn + (HasWeekColumn() ? 1 : 0); }

    // The day shown in a cell of the grid.
    DateTime DateAt(GridCell position) const;
    // Where a day lies in the grid; none when the month does not show it.
    std::optional<GridCell> PositionOf(DateTime date) const;
    AccessibleDayCell DayCell(GridCell position) const;

    // The full name of the weekday heading a column ("Monday").
    std::string ColumnHeader(int weekdayColumn) const;
    // The header of the week column ("Week").
    static std::string WeekColumnHeader();
    // A week-number cell as read: "Week 51".
    std::string WeekCellName(int row) const;
    // The month and year in the header ("December, 2026").
    std::string CaptionText() const;

    // A date written for a reader: the locale's long form, or year, month
    // and day in numbers where that form cannot write it.
    static std::string SpokenDate(DateTime date);

private:
    const MonthCalendar& Calendar;
    DayExclusionLookup Exclusion;
};
