#pragma once
#include "date/DateTime.h"
#include "date/FirstDayOfWeek.h"

#include <array>
#include <cstdint>
#include <optional>

// A day cell of the grid: week row 0..5, weekday column 0..6.
struct GridCell {
    int Row = 0;
    int Column = 0;
    bool operator==(const GridCell&) const = default;
};

// One month page: six weeks of seven days, the first week holding the
// month's first day, the weeks starting on Sunday or Monday. Days are whole
// day counts from 30 December 1899; at the ends of years 1..9999 the
// neighbour months' days lie outside that range and are still counted.
// Filling, clicking, the keys, painting and the screen reader's table all
// read a cell's date from here.
class MonthGrid {
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 7;

    MonthGrid(int year, int month, FirstDayOfWeek firstDay);

    int Year() const { return YearValue; }
    int Month() const { return MonthValue; }

    // The column 0..6 of a weekday (1 = Sunday .. 7 = Saturday).
    int ColumnOf(int weekday) const;
    int64_t DayAt(GridCell cell) const;
    // The year, month and day of a cell, also outside years 1..9999.
    YearMonthDay DateAt(GridCell cell) const;
    // The cell that shows a day, or none when the page does not.
    std::optional<GridCell> CellOf(int64_t day) const;
    bool InMonth(int64_t day) const;
    // The numbers of the week column, row by row: weeks from Sunday or from
    // Monday by the grid's own first day, the first week of the year being
    // the one that holds at least four of its days.
    std::array<int, Rows> WeekNumbers() const;
    // The weeks of the grid's year in that numbering: 52 or 53.
    int WeeksInYear() const;

private:
    int FirstWeekOfMonth() const;

    int YearValue;
    int MonthValue;
    FirstDayOfWeek FirstWeekday;
    int64_t FirstDay;    // the month's first day
    int64_t FirstShown;  // the day in row 0, column 0
};

// The column 0..6 of a weekday (1 = Sunday .. 7 = Saturday) in weeks that
// start on Sunday or on Monday.
int WeekdayColumnOf(int weekday, FirstDayOfWeek firstDay);

// Weekday 1 = Sunday ... 7 = Saturday of any day count.
int WeekdayOfSerial(int64_t serial);

// The day count of any proleptic date.
int64_t DaySerial(int year, int month, int day);
