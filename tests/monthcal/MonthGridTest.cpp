/*
 * Checks the calculation behind the month page, without any control: a grid of six weeks that maps
 * cells to days and back and numbers its weeks. A MonthGrid is made for one year, month and first
 * day of the week, and the other answers follow from those three. Days are whole serial numbers,
 * so neighbouring cells differ by 1 and neighbouring rows by 7.
 */
#include "monthcal/MonthGrid.h"

#include "date/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthGrid, FirstRowHoldsTheFirstOfTheMonthAtItsWeekdaysColumn)
{
    struct Case {
        int Year, Month;
        FirstDayOfWeek FirstDay;
        YearMonthDay TopLeft;
        GridCell FirstOfMonth;
    };
    // The first of the month always lies in row 0, and its column is its distance from the grid's
    // first weekday. 1 December 2026 is a Tuesday: two days after Sunday, so the grid starts on 29
    // November, but one day after Monday, so it then starts on the 30th.
    const Case cases[] = {
        {2026, 12, FirstDayOfWeek::Sunday, {2026, 11, 29}, {0, 2}},  // a Tuesday
        {2026, 12, FirstDayOfWeek::Monday, {2026, 11, 30}, {0, 1}},  //
        {2026, 2, FirstDayOfWeek::Sunday, {2026, 2, 1}, {0, 0}},     // a Sunday fills the first cell
        {2026, 2, FirstDayOfWeek::Monday, {2026, 1, 26}, {0, 6}},    // and the last one from Monday
        {1, 1, FirstDayOfWeek::Sunday, {0, 12, 31}, {0, 1}},         // the year before year 1 is still counted
        {9999, 12, FirstDayOfWeek::Monday, {9999, 11, 29}, {0, 2}},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) +
                     (c.FirstDay == FirstDayOfWeek::Sunday ? " Sun" : " Mon"));
        const MonthGrid grid(c.Year, c.Month, c.FirstDay);
        EXPECT_EQ(grid.DateAt({0, 0}), c.TopLeft);
        EXPECT_EQ(grid.CellOf(DaySerial(c.Year, c.Month, 1)), c.FirstOfMonth);
    }
}

TEST(MonthGrid, CellsAndDaysMapBothWaysAndDaysRunOnByRow)
{
    // A leap year is used, so February runs to the 29th. Twelve months with two first days and 42
    // cells each give 1008 cells.
    for (int month = 1; month <= 12; ++month) {
        for (const FirstDayOfWeek firstDay : {FirstDayOfWeek::Sunday, FirstDayOfWeek::Monday}) {
            const MonthGrid grid(2024, month, firstDay);
            for (int row = 0; row < MonthGrid::Rows; ++row) {
                for (int column = 0; column < MonthGrid::Columns; ++column) {
                    const int64_t day = grid.DayAt({row, column});
                    ASSERT_EQ(grid.CellOf(day), (GridCell{row, column}));
                    // For example, row 2, column 3 is 2 * 7 + 3 = 17 days after the top left cell.
                    ASSERT_EQ(day, grid.DayAt({0, 0}) + row * 7 + column);
                    const YearMonthDay date = grid.DateAt({row, column});
                    ASSERT_EQ(WholeDays(MakeDate(date.Year, date.Month, date.Day)), day);
                    // Comparing the month alone is enough: 42 days reach into the neighbouring
                    // months but never into the same month of another year.
                    ASSERT_EQ(grid.InMonth(day), date.Month == month);
                    ASSERT_EQ(WeekdayOfSerial(day), WeekdayNumber(MakeDate(date.Year, date.Month, date.Day)));
                    ASSERT_EQ(grid.ColumnOf(WeekdayOfSerial(day)), column);
                }
            }
            // The days just before the first cell and just after the last have no cell; a caller
            // must expect an empty result for days off the page.
            EXPECT_EQ(grid.CellOf(grid.DayAt({0, 0}) - 1), std::nullopt);
            EXPECT_EQ(grid.CellOf(grid.DayAt({5, 6}) + 1), std::nullopt);
        }
    }
}

TEST(MonthGrid, WeekNumbersFollowTheFourthDayRuleOfTheGridsFirstDay)
{
    // December 2026 from Monday: weeks 49..53 and then 1 of 2027; from
    // Sunday the year has 52 weeks and the last row is week 1 already.
    EXPECT_EQ(MonthGrid(2026, 12, FirstDayOfWeek::Monday).WeekNumbers(), (std::array<int, 6>{49, 50, 51, 52, 53, 1}));
    EXPECT_EQ(MonthGrid(2026, 12, FirstDayOfWeek::Monday).WeeksInYear(), 53);
    // A week belongs to the year that holds its fourth day. From Sunday, row 4 runs from 27
    // December to 2 January with 30 December as its fourth day, so it is week 52; row 5 has 6
    // January 2027 as its fourth day and is week 1.
    EXPECT_EQ(MonthGrid(2026, 12, FirstDayOfWeek::Sunday).WeekNumbers(), (std::array<int, 6>{48, 49, 50, 51, 52, 1}));
    // Row 0 runs from 28 December 2026 to 3 January 2027. Its fourth day is 31 December, so
    // January's page opens with week 53 of the old year.
    EXPECT_EQ(MonthGrid(2027, 1, FirstDayOfWeek::Monday).WeekNumbers()[0], 53);
}

}  // namespace
