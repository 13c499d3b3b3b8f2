/*
 * Checks what CalendarAccessibility tells a screen reader about the month grid. Each test sets the
 * calendar up with ShowMonth, builds a reader on it and compares names, descriptions, states and
 * positions with known dates or with the painted cells. The reader keeps looking at the live
 * calendar, so some tests change the calendar and ask the same reader again. An optional callback
 * tells the reader which days are excluded and why.
 */
#include "CalendarFixture.h"

#include "monthcal/CalendarAccessibility.h"

#include <map>

namespace {

using Accessibility = CalendarTest;

// One day cell and what is to be read there. Position is row and column from 0, counting day cells
// only, without the header row or the week column.
struct NamedCell {
    const char* Case;
    int Year;
    int Month;
    FirstDayOfWeek FirstDay;
    GridCell Position;
    const char* Name;
    bool OtherMonth;
};

TEST_F(Accessibility, CellsAreNamedWithTheirFullDateAcrossMonthEdges)
{
    // A cell lies row * 7 + column days after the grid's first day. December 2002 starts on a
    // Sunday, so with Sunday first {4, 2} is 30 days after 1 December, the 31st, and {5, 6} is 41
    // days after it, 11 January. With Monday first the 1st falls in column 6, so {0, 0} is six
    // days earlier, 25 November.
    const NamedCell cases[] = {
        {"first cell of a month starting on the first column",
         2002,
         12,
         FirstDayOfWeek::Sunday,
         {0, 0},
         "Sunday, December 1, 2002",
         false},
        {"last day of the month", 2002, 12, FirstDayOfWeek::Sunday, {4, 2}, "Tuesday, December 31, 2002", false},
        {"next month's first day, in the next year",
         2002,
         12,
         FirstDayOfWeek::Sunday,
         {4, 3},
         "Wednesday, January 1, 2003",
         true},
        {"last cell of the grid", 2002, 12, FirstDayOfWeek::Sunday, {5, 6}, "Saturday, January 11, 2003", true},
        {"previous month's days lead a week from Monday",
         2002,
         12,
         FirstDayOfWeek::Monday,
         {0, 0},
         "Monday, November 25, 2002",
         true},
        {"the first of the month after them",
         2002,
         12,
         FirstDayOfWeek::Monday,
         {0, 6},
         "Sunday, December 1, 2002",
         false},
        {"previous year's days in January", 2005, 1, FirstDayOfWeek::Monday, {0, 4}, "Friday, December 31, 2004", true},
        {"leap day", 2004, 2, FirstDayOfWeek::Sunday, {4, 0}, "Sunday, February 29, 2004", false},
        {"the day after it", 2004, 2, FirstDayOfWeek::Sunday, {4, 1}, "Monday, March 1, 2004", true},
        {"no leap day in 1900", 1900, 2, FirstDayOfWeek::Monday, {4, 3}, "Thursday, March 1, 1900", true},
    };
    for (const NamedCell& c : cases) {
        ShowMonth(c.Year, c.Month, c.FirstDay);
        const CalendarAccessibility reader(*Calendar);
        const AccessibleDayCell cell = reader.DayCell(c.Position);
        EXPECT_EQ(cell.Name, c.Name) << c.Case;
        EXPECT_EQ(cell.OtherMonth, c.OtherMonth) << c.Case;
        // The description must mention another month exactly when the flag is set, so both
        // directions are checked.
        EXPECT_EQ(cell.Description.find("Another month") != std::string::npos, c.OtherMonth) << c.Case;
    }
}

TEST_F(Accessibility, EveryCellAgreesWithTheDayNumberTheGridShows)
{
    // The reader works the dates out on its own; the painted grid must say the same.
    for (FirstDayOfWeek firstDay : {FirstDayOfWeek::Sunday, FirstDayOfWeek::Monday}) {
        for (int month = 1; month <= 12; ++month) {
            // Twelve months with both week starts vary the column of the 1st. February 2026 is the
            // tight case: with Sunday first it fills exactly four rows, and the last two belong to
            // March.
            ShowMonth(2026, month, firstDay);
            const CalendarAccessibility reader(*Calendar);
            for (int row = 0; row < CalendarAccessibility::WeekRows; ++row) {
                for (int column = 0; column < CalendarAccessibility::WeekdayColumns; ++column) {
                    const DateTime date = reader.DateAt({row, column});
                    const Panel& shown = Calendar->DayCell(row, column);
                    EXPECT_EQ(std::to_string(BreakDate(date).Day), shown.Caption()) << month << " " << row << column;
                    // The painted cell's Tag holds the month of its day, which tells the 1st of
                    // this month from the 1st of the next.
                    EXPECT_EQ(BreakDate(date).Month, shown.Tag()) << month << " " << row << column;
                    // PositionOf has to undo DateAt for each cell. The assertion below guards the
                    // dereferences after it.
                    const std::optional<GridCell> back = reader.PositionOf(date);
                    ASSERT_TRUE(back.has_value());
                    EXPECT_EQ(back->Row, row);
                    EXPECT_EQ(back->Column, column);
                }
            }
            // The days just outside the 42 cells have no position. Callers must test for that
            // before they use the result.
            EXPECT_FALSE(reader.PositionOf(reader.DateAt({0, 0}) - 1).has_value()) << month;
            EXPECT_FALSE(reader.PositionOf(reader.DateAt({5, 6}) + 1).has_value()) << month;
        }
    }
}

TEST_F(Accessibility, ColumnsAreHeadedByFullDayNamesFromTheFirstDayOfTheWeek)
{
    // A reader is made after each ShowMonth, and its headers are checked before the month is set
    // up again with another first day.
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    const CalendarAccessibility sundayFirst(*Calendar);
    EXPECT_EQ(sundayFirst.ColumnHeader(0), "Sunday");
    EXPECT_EQ(sundayFirst.ColumnHeader(6), "Saturday");
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    const CalendarAccessibility mondayFirst(*Calendar);
    EXPECT_EQ(mondayFirst.ColumnHeader(0), "Monday");
    EXPECT_EQ(mondayFirst.ColumnHeader(6), "Sunday");
    // Each header names the weekday of the cells below it.
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(mondayFirst.ColumnHeader(column), CurrentLocale().DayNames.at(static_cast<std::size_t>(
                                                        WeekdayNumber(mondayFirst.DateAt({2, column})) - 1)));
}

TEST_F(Accessibility, WeekColumnReadsTheWeekNumbersOfIsoAndUsWeeks)
{
    // Names holds one text for each of the six week rows, from the top.
    struct WeekCase {
        const char* Case;
        int Year;
        int Month;
        FirstDayOfWeek FirstDay;
        std::array<const char*, 6> Names;
    };
    // With Sunday first, the row from 29 December 2002 holds 1 January and so is already week 1.
    // With Monday first the ISO rule applies: the row from 27 December 2004 has its Thursday in
    // 2004 and stays week 53, both at the end of December's grid and at the top of January's.
    const WeekCase cases[] = {
        {"US weeks over a year's end",
         2002,
         12,
         FirstDayOfWeek::Sunday,
         {"Week 49", "Week 50", "Week 51", "Week 52", "Week 1", "Week 2"}},
        {"ISO weeks with a week 53 first",
         2005,
         1,
         FirstDayOfWeek::Monday,
         {"Week 53", "Week 1", "Week 2", "Week 3", "Week 4", "Week 5"}},
        {"ISO weeks ending in week 53",
         2004,
         12,
         FirstDayOfWeek::Monday,
         {"Week 49", "Week 50", "Week 51", "Week 52", "Week 53", "Week 1"}},
    };
    for (const WeekCase& c : cases) {
        ShowMonth(c.Year, c.Month, c.FirstDay);
        Calendar->UpdateCalendar();
        const CalendarAccessibility reader(*Calendar);
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(reader.WeekCellName(row), c.Names[static_cast<std::size_t>(row)]) << c.Case << " row " << row;
    }
}

TEST_F(Accessibility, WeekColumnCountsAsATableColumnOnlyWhileShown)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    // While shown, the week column is table column 0 and moves the weekdays one to the right:
    // table column 1 is weekday 0, and 7 is weekday 6. Column 0 then has no weekday.
    Calendar->SetOptions(Calendar->Options().With(coShowWeeks));
    const CalendarAccessibility reader(*Calendar);
    EXPECT_EQ(reader.ColumnCount(), 8);
    EXPECT_FALSE(reader.WeekdayColumnOf(0).has_value());
    EXPECT_EQ(reader.WeekdayColumnOf(1), 0);
    EXPECT_EQ(reader.WeekdayColumnOf(7), 6);
    EXPECT_EQ(reader.TableColumnOf(0), 1);
    // The same reader is asked again: it has to look at the options at each call, not keep the
    // count from when it was built. Column 7 is now past the end.
    Calendar->SetOptions(Calendar->Options().Without(coShowWeeks));
    EXPECT_EQ(reader.ColumnCount(), 7);
    EXPECT_EQ(reader.WeekdayColumnOf(0), 0);
    EXPECT_FALSE(reader.WeekdayColumnOf(7).has_value());
    EXPECT_EQ(reader.TableColumnOf(0), 0);
}

TEST_F(Accessibility, StatesMarkTodayTheSelectionAndTheCalendarsOwnDate)
{
    // The calendar's date and the selection both start on the 20th, apart from today, so a mix-up
    // of today with either of them would show.
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday, 20);
    Calendar->SetSelectionStart(MakeDate(2002, 12, 20));
    const CalendarAccessibility reader(*Calendar);
    std::map<int, AccessibleDayCell> byDay;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column) {
            const AccessibleDayCell cell = reader.DayCell({row, column});
            // Day numbers repeat in the grid: it runs to 11 January, so without this test the
            // January cells would overwrite 1 to 11 December in the map.
            if (!cell.OtherMonth)
                byDay[BreakDate(cell.Date).Day] = cell;
        }
    // All the days of December must be there, or the loop below could pass with some of them
    // unchecked.
    ASSERT_EQ(byDay.size(), 31u);
    for (const auto& [day, cell] : byDay) {
        EXPECT_EQ(cell.Today, day == TodayDay) << day;
        EXPECT_EQ(cell.Selected, day == 20) << day;
        EXPECT_EQ(cell.Current, day == 20) << day;
    }
    EXPECT_EQ(byDay[TodayDay].Description, "Today");
    // Being selected or current shows only in the flags. It adds nothing to the description.
    EXPECT_EQ(byDay[20].Description, "");

    // Moving the date without a new selection leaves the selection where it was.
    Calendar->SetDate(MakeDate(2002, 12, 3));
    EXPECT_TRUE(reader.DayCell(*reader.PositionOf(MakeDate(2002, 12, 3))).Current);
    EXPECT_FALSE(reader.DayCell(*reader.PositionOf(MakeDate(2002, 12, 3))).Selected);
    EXPECT_TRUE(reader.DayCell(*reader.PositionOf(MakeDate(2002, 12, 20))).Selected);

    // Nothing selected marks nothing.
    Calendar->ClearSelection();
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_FALSE(reader.DayCell({row, column}).Selected) << row << column;
}

TEST_F(Accessibility, ExcludedDaysSayWhyInTheirDescription)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Monday);
    const DateTime listed = MakeDate(2002, 12, 25);
    // Weekdays count from 1 for Sunday to 7 for Saturday. The weekend is tested first, so a listed
    // date on a weekend would be given as a weekend. 25 December 2002 is a Wednesday and gets
    // through to the list.
    const CalendarAccessibility reader(*Calendar, [listed](DateTime day) {
        const int weekday = WeekdayNumber(day);
        if (weekday == 1 || weekday == 7)
            return DayExclusion::Weekend;
        return day == listed ? DayExclusion::ListedDate : DayExclusion::None;
    });
    struct Case {
        DateTime Day;
        DayExclusion Exclusion;
        const char* Description;
    };
    // The parts of a description are joined by a comma, with today or the other month ahead of the
    // exclusion. Days of neighbouring months are asked about as well, as 30 November shows. A day
    // with nothing to say has an empty description.
    const Case cases[] = {
        {MakeDate(2002, 12, 25), DayExclusion::ListedDate, "Excluded: listed date"},
        {MakeDate(2002, 12, 21), DayExclusion::Weekend, "Excluded: weekend"},
        {MakeDate(2002, 12, 24), DayExclusion::None, ""},
        {MakeDate(2002, 12, 14), DayExclusion::Weekend, "Today, Excluded: weekend"},
        {MakeDate(2002, 11, 30), DayExclusion::Weekend, "Another month, Excluded: weekend"},
        {MakeDate(2003, 1, 2), DayExclusion::None, "Another month"},
    };
    for (const Case& c : cases) {
        const std::optional<GridCell> at = reader.PositionOf(c.Day);
        ASSERT_TRUE(at.has_value()) << c.Description;
        const AccessibleDayCell cell = reader.DayCell(*at);
        EXPECT_EQ(cell.Exclusion, c.Exclusion) << c.Description;
        EXPECT_EQ(cell.Description, c.Description);
    }
}

TEST_F(Accessibility, DaysBeforeTheFirstYearAreWrittenInNumbersAndNeverAskedAbout)
{
    ShowMonth(1, 1, FirstDayOfWeek::Sunday);
    // Once true it stays true, so a single question about a day before year 1 is still seen after
    // later, valid ones.
    bool askedOutsideYears = false;
    const CalendarAccessibility reader(*Calendar, [&](DateTime day) {
        askedOutsideYears = askedOutsideYears || day < MakeDate(1, 1, 1);
        return DayExclusion::None;
    });
    // 1 January of year 1 was a Monday: the grid starts on the day before.
    EXPECT_EQ(reader.DayCell({0, 0}).Name, "0-12-31");
    // Here the year is padded to four digits, unlike in the plain number form of the cell before
    // it.
    EXPECT_EQ(reader.DayCell({0, 1}).Name, "Monday, January 1, 0001");
    EXPECT_FALSE(askedOutsideYears);
}

TEST_F(Accessibility, CaptionIsTheHeadersMonthAndYear)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Calendar->UpdateCalendar();
    EXPECT_EQ(CalendarAccessibility(*Calendar).CaptionText(), Calendar->HeaderPanel().Caption());
    // Two empty texts would be equal as well, so this makes sure that the caption really holds the
    // year.
    EXPECT_NE(CalendarAccessibility(*Calendar).CaptionText().find("2002"), std::string::npos);
}

}  // namespace
