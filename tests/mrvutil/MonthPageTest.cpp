/*
 * Checks the table of weeks that BuildMonthPage makes from a date in the month, today's date, the
 * first weekday and the weekend days. The months are chosen for their shape: four, five and six
 * rows, blank cells at the start or the end, and ISO weeks that cross a year's end. Weekdays are
 * numbers from 1 for Sunday to 7 for Saturday, both in the arguments and in the resulting columns.
 */
#include "mrvutil/MonthPage.h"
#include "date/DateTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Sunday = 1;
constexpr int Monday = 2;
constexpr int Saturday = 7;

std::array<bool, 8> SaturdayAndSunday()
{
    // Indexed by weekday number, so it has eight slots and slot 0 stays unused.
    std::array<bool, 8> weekend{};
    weekend[Saturday] = true;
    weekend[Sunday] = true;
    return weekend;
}

// Flattens a row to its day numbers; cells outside the month appear as 0.
std::vector<int> DaysOfRow(const MonthPageWeek& week)
{
    std::vector<int> days;
    for (const MonthPageDay& day : week.Days)
        days.push_back(day.Day);
    return days;
}

TEST(MonthPage, DecemberTwoThousandTwoFromSunday)
{
    // 1 December 2002 is a Sunday; 14 December is today.
    const MonthPage page = BuildMonthPage(MakeDate(2002, 12, 20), MakeDate(2002, 12, 14), Sunday, SaturdayAndSunday());
    EXPECT_EQ(page.Year, 2002);
    EXPECT_EQ(page.Month, 12);
    EXPECT_EQ(page.ColumnWeekdays, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(page.WeekendColumns, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    ASSERT_EQ(page.Weeks.size(), 5u);
    EXPECT_EQ(DaysOfRow(page.Weeks[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Five rows hold 35 cells, so 31 days starting in the first column leave four blanks.
    EXPECT_EQ(DaysOfRow(page.Weeks[4]), (std::vector<int>{29, 30, 31, 0, 0, 0, 0}));

    int todayCells = 0;
    for (const MonthPageWeek& week : page.Weeks)
        for (const MonthPageDay& day : week.Days)
            todayCells += day.Today ? 1 : 0;
    EXPECT_EQ(todayCells, 1);
    EXPECT_TRUE(page.Weeks[1].Days[6].Today);  // Saturday 14th
}

TEST(MonthPage, IsoWeeksFromMondayAcrossTheYearsEnd)
{
    // December 2008: 1 December is a Monday (ISO week 49); 29 to 31 December
    // fall in week 1 of 2009.
    const MonthPage page = BuildMonthPage(MakeDate(2008, 12, 1), MakeDate(2020, 1, 1), Monday, SaturdayAndSunday());
    // The weekdays rotate with the first day, so Sunday moves to the last column and the weekend
    // flags move with it.
    EXPECT_EQ(page.ColumnWeekdays, (std::array<int, 7>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(page.WeekendColumns, (std::array<bool, 7>{false, false, false, false, false, true, true}));
    std::vector<int> weekNumbers;
    for (const MonthPageWeek& week : page.Weeks)
        weekNumbers.push_back(week.WeekNumber);
    EXPECT_EQ(weekNumbers, (std::vector<int>{49, 50, 51, 52, 1}));
    for (const MonthPageWeek& week : page.Weeks)
        for (const MonthPageDay& day : week.Days)
            EXPECT_FALSE(day.Today) << "today lies in another month";
}

TEST(MonthPage, JanuaryStartingInTheLastWeekOfTheYearBefore)
{
    // 1 January 2010 is a Friday: ISO week 53 of 2009. February 2010 begins
    // on a Monday and fills exactly four rows; August 2015 begins on a
    // Saturday and needs six.
    const MonthPage january = BuildMonthPage(MakeDate(2010, 1, 1), 0, Monday, SaturdayAndSunday());
    // Today is passed as 0, which is 30 December 1899 and lies in none of the months built here.
    EXPECT_EQ(january.Weeks.front().WeekNumber, 53);
    EXPECT_EQ(january.Weeks[1].WeekNumber, 1);
    EXPECT_EQ(DaysOfRow(january.Weeks.front()), (std::vector<int>{0, 0, 0, 0, 1, 2, 3}));

    EXPECT_EQ(BuildMonthPage(MakeDate(2010, 2, 10), 0, Monday, SaturdayAndSunday()).Weeks.size(), 4u);
    const MonthPage august = BuildMonthPage(MakeDate(2015, 8, 10), 0, Monday, SaturdayAndSunday());
    // Five blanks and 31 days make 36 cells, one more than five rows hold.
    ASSERT_EQ(august.Weeks.size(), 6u);
    EXPECT_EQ(DaysOfRow(august.Weeks.back()), (std::vector<int>{31, 0, 0, 0, 0, 0, 0}));
}

TEST(MonthPage, WeekendFollowsTheGivenDaysAndColumns)
{
    // A Friday-and-Saturday weekend in weeks from Saturday.
    std::array<bool, 8> weekend{};
    weekend[6] = true;
    weekend[7] = true;
    const MonthPage page = BuildMonthPage(MakeDate(2024, 3, 1), 0, Saturday, weekend);
    EXPECT_EQ(page.ColumnWeekdays, (std::array<int, 7>{7, 1, 2, 3, 4, 5, 6}));
    // The flags follow the columns: Saturday opens the week and Friday closes it, so this weekend
    // is split between both ends.
    EXPECT_EQ(page.WeekendColumns, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    // 1 March 2024 is a Friday: the last column of the first row.
    EXPECT_EQ(DaysOfRow(page.Weeks.front()), (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
}

}  // namespace
