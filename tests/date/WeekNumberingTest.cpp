/*
 * Checks the place of a weekday in a week with a chosen first day, and the day-of-year and
 * week-number texts built for a date. Weekdays run from 1 for Sunday to 7 for Saturday, and a week
 * mode names the first day in the same numbering, so mode 2 is the Monday week. Expected answers
 * come from worked rows, from modes or times that must agree with one another, and from a calendar
 * counted by hand over two centuries.
 */
#include "DateCoreFixture.h"

#include "date/WeekNumbering.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct DayAndWeek {
    std::string Day;
    std::string Week;
};

DayAndWeek TextsOf(DateTime date, int weekMode)
{
    // Starting from a word that no result can equal makes a text the call leaves unwritten show up
    // as a mismatch.
    DayAndWeek texts{"stale", "stale"};
    DayAndWeekText(date, weekMode, texts.Day, texts.Week);
    return texts;
}

TEST(WeekdayIndex, RotatesTheWeekToItsFirstDay)
{
    // The week as a list 1..7 turned right once per day after Sunday.
    for (int firstDay = 1; firstDay <= 15; ++firstDay) {
        std::array<int, 7> week{1, 2, 3, 4, 5, 6, 7};
        for (int turn = 1; turn < firstDay; ++turn) {
            const int last = week[6];
            // Runs from the end so that a value is copied before its slot is overwritten. One turn
            // gives 7 1 2 3 4 5 6, which puts Sunday seventh and Monday first.
            for (int k = 6; k > 0; --k)
                week[k] = week[k - 1];
            week[0] = last;
        }
        for (int weekday = 1; weekday <= 7; ++weekday)
            EXPECT_EQ(WeekdayIndex(firstDay, weekday), week[weekday - 1]) << firstDay << "/" << weekday;
    }
    EXPECT_EQ(WeekdayIndex(2, 2), 1);  // Monday
    EXPECT_EQ(WeekdayIndex(2, 7), 6);  // Saturday
    EXPECT_EQ(WeekdayIndex(2, 1), 7);  // Sunday
    for (int weekday = 1; weekday <= 7; ++weekday) {
        EXPECT_EQ(WeekdayIndex(0, weekday), weekday);
        EXPECT_EQ(WeekdayIndex(-2147483647 - 1, weekday), weekday);
    }
    // 2147483646 turns are whole weeks: nothing moves.
    EXPECT_EQ(WeekdayIndex(2147483647, 1), 1);
    EXPECT_EQ(WeekdayIndex(2147483647, 5), 5);
}

TEST(DayAndWeekText, WorkedResults)
{
    struct Row {
        YearMonthDay Date;
        const char* Day;
        const char* MondayWeek;
        const char* SundayWeek;
    };
    // 2 January 2005 shows the two modes parting. That Sunday ends the Monday week of 27 December,
    // whose fourth day is 30 December 2004, day 365, giving 364 / 7 + 1 = 53. It also begins a
    // Sunday week, whose fourth day, 5 January, gives 1.
    const std::vector<Row> rows = {
        {{2004, 12, 31}, "366", "53", "52"}, {{2005, 1, 1}, "001", "53", "52"},   {{2005, 1, 2}, "002", "53", "1"},
        {{2005, 1, 3}, "003", "1", "1"},     {{2008, 12, 28}, "363", "52", "53"}, {{2008, 12, 29}, "364", "1", "53"},
        {{2009, 12, 31}, "365", "53", "52"}, {{2010, 1, 3}, "003", "53", "1"},    {{2012, 1, 1}, "001", "52", "1"},
        {{2020, 12, 31}, "366", "53", "53"}, {{2021, 1, 1}, "001", "53", "53"},   {{2024, 12, 29}, "364", "52", "1"},
        {{2024, 12, 30}, "365", "1", "1"},   {{2026, 1, 1}, "001", "1", "53"},    {{2002, 12, 14}, "348", "50", "50"},
        {{2011, 1, 1}, "001", "52", "52"},   {{2024, 2, 9}, "040", "6", "6"},
    };
    for (const Row& row : rows) {
        const DateTime date = MakeDate(row.Date.Year, row.Date.Month, row.Date.Day);
        SCOPED_TRACE(std::to_string(row.Date.Year) + "-" + std::to_string(row.Date.Month) + "-" +
                     std::to_string(row.Date.Day));
        const DayAndWeek monday = TextsOf(date, 2);
        const DayAndWeek sunday = TextsOf(date, 1);
        EXPECT_EQ(monday.Day, row.Day);
        EXPECT_EQ(sunday.Day, row.Day);
        EXPECT_EQ(monday.Week, row.MondayWeek);
        EXPECT_EQ(sunday.Week, row.SundayWeek);
    }
}

TEST(DayAndWeekText, TheTimeOfDayDoesNotCount)
{
    EXPECT_EQ(TextsOf(MakeDate(2024, 1, 1) + 0.9993, 2).Day, "001");
    EXPECT_EQ(TextsOf(MakeDate(2004, 12, 31) + 0.75, 2).Week, "53");
    // -1.25 is 29 December 1899 at 06:00, day 363 of 1899.
    EXPECT_EQ(TextsOf(-1.25, 2).Day, "363");
    // The fraction is dropped toward zero, so -1.25 belongs to day -1; rounding down would pick
    // the day before.
    EXPECT_EQ(TextsOf(-1.25, 2).Week, TextsOf(-1, 2).Week);
}

TEST(DayAndWeekText, ModesOutsideOneToSevenActAsTheirWeekday)
{
    // The span crosses two year ends, where week numbers start over. Mode 9 is eight turns, a
    // whole week and one day, hence the same as mode 2.
    for (DateTime date = MakeDate(2019, 12, 20); date <= MakeDate(2021, 1, 10); ++date) {
        EXPECT_EQ(TextsOf(date, 0).Week, TextsOf(date, 1).Week) << date;
        EXPECT_EQ(TextsOf(date, -7).Week, TextsOf(date, 1).Week) << date;
        EXPECT_EQ(TextsOf(date, 9).Week, TextsOf(date, 2).Week) << date;
    }
}

// The rule in words: a week that starts on the mode's first day belongs to
// the year in which its fourth day lies, and its number is (day of the year
// of that fourth day - 1) div 7 + 1. The walk below counts the calendar by
// hand, so nothing of the code under test decides the expected numbers.
TEST(DayAndWeekText, AgreesWithTheFourthDayRuleFrom1900To2100)
{
    const auto yearLength = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 366 : 365; };
    for (int mode = 1; mode <= 7; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        int year = 1900;
        int dayOfYear = 1;
        int weekday = 2;  // 1 January 1900 was a Monday
        int disagreements = 0;
        for (DateTime date = MakeDate(1900, 1, 1); date <= MakeDate(2100, 12, 31) && disagreements < 5; ++date) {
            const int place = (weekday - mode + 7) % 7;  // 0 for the week's first day
            // On 1 January 2005 in mode 2 the place is 5, so the fourth day is 1 + 3 - 5 = -1;
            // adding the 366 days of 2004 gives 365 and week 53. On 30 December 2024 the place is
            // 0, and 365 + 3 = 368 runs past 366, leaving day 2 and week 1.
            int fourthDay = dayOfYear + 3 - place;
            if (fourthDay < 1)
                fourthDay += yearLength(year - 1);
            else if (fourthDay > yearLength(year))
                fourthDay -= yearLength(year);
            const std::string expectedWeek = std::to_string((fourthDay - 1) / 7 + 1);
            const std::string expectedDay = (dayOfYear < 10    ? "00"
                                             : dayOfYear < 100 ? "0"
                                                               : "") +
                                            std::to_string(dayOfYear);

            const DayAndWeek texts = TextsOf(date, mode);
            if (texts.Week != expectedWeek || texts.Day != expectedDay) {
                ADD_FAILURE() << year << " day " << dayOfYear << ": " << texts.Day << "/" << texts.Week
                              << ", the rule gives " << expectedDay << "/" << expectedWeek;
                ++disagreements;
            }

            weekday = weekday % 7 + 1;
            // The length must be that of the year just ending, so it is compared before the year
            // moves on.
            if (++dayOfYear > yearLength(year)) {
                dayOfYear = 1;
                ++year;
            }
        }
    }
}

}  // namespace
