#include "date/DateTime.h"
#include "mrvutil/JulianCalendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct CalendarPair {
    YearMonthDay Gregorian;
    YearMonthDay Julian;
};

// Known pairs of the two calendars. The gap is 10 days from the reform of
// 1582 to 28 February 1700 (Gregorian), then 11, 12 from 1 March 1800, 13
// from 1 March 1900 and 14 from 1 March 2100; the Julian leap day falls
// between the steps.
const CalendarPair KnownPairs[] = {
    {{1582, 10, 15}, {1582, 10, 5}},  // first day of the reform
    {{1582, 12, 25}, {1582, 12, 15}}, {{1600, 2, 29}, {1600, 2, 19}},
    {{1600, 3, 10}, {1600, 2, 29}},  // a leap day both calendars hold
    {{1600, 3, 11}, {1600, 3, 1}},    {{1700, 2, 28}, {1700, 2, 18}},
    {{1700, 3, 1}, {1700, 2, 19}},    {{1700, 3, 10}, {1700, 2, 28}},
    {{1700, 3, 12}, {1700, 3, 1}},  // 11 days from here
    {{1752, 9, 14}, {1752, 9, 3}},  // Britain's change
    {{1800, 2, 28}, {1800, 2, 17}},   {{1800, 3, 1}, {1800, 2, 18}},
    {{1800, 3, 13}, {1800, 3, 1}},     // 12 days
    {{1899, 12, 30}, {1899, 12, 18}},  // day 0
    {{1900, 2, 28}, {1900, 2, 16}},   {{1900, 3, 1}, {1900, 2, 17}},
    {{1900, 3, 14}, {1900, 3, 1}},  // 13 days
    {{1918, 2, 14}, {1918, 2, 1}},  // Russia's change
    {{2000, 1, 1}, {1999, 12, 19}},   {{2000, 2, 29}, {2000, 2, 16}},
    {{2000, 3, 13}, {2000, 2, 29}},                                    // Julian leap day, Gregorian leap year
    {{2002, 12, 14}, {2002, 12, 1}},  {{2024, 1, 7}, {2023, 12, 25}},  // Orthodox Christmas
    {{2100, 2, 28}, {2100, 2, 15}},   {{2100, 3, 1}, {2100, 2, 16}},
    {{2100, 3, 15}, {2100, 3, 1}},                             // 14 days
    {{2100, 12, 31}, {2100, 12, 17}}, {{1, 1, 1}, {1, 1, 3}},  // the first day a date can hold
    {{9999, 12, 31}, {9999, 10, 19}},                          // and the last
};

TEST(JulianDate, KnownPairsAcrossTheCenturies)
{
    for (const CalendarPair& pair : KnownPairs) {
        const DateTime gregorian = MakeDate(pair.Gregorian.Year, pair.Gregorian.Month, pair.Gregorian.Day);
        const DateTime julian = JulianCalendarDate(gregorian);
        EXPECT_EQ(BreakDate(julian), pair.Julian)
            << pair.Gregorian.Year << "-" << pair.Gregorian.Month << "-" << pair.Gregorian.Day;
        EXPECT_EQ(julian, std::trunc(julian)) << "a whole day stays whole";
    }
}

TEST(JulianDate, MovesOneDayPerDayExceptAtTheLeapDayNoDateHolds)
{
    // Every day from 1583 to 2100: the answer moves on by one day, except
    // that the Julian 29 February of 1700, 1800, 1900 and 2100 repeats
    // 28 February.
    int repeats = 0;
    for (DateTime day = MakeDate(1583, 1, 1); day < MakeDate(2101, 1, 1); ++day) {
        const DateTime here = JulianCalendarDate(day);
        const DateTime next = JulianCalendarDate(day + 1);
        if (next - here == 1)
            continue;
        const YearMonthDay repeated = BreakDate(here);
        EXPECT_EQ(next, here) << "at day " << day;
        EXPECT_EQ(repeated.Month, 2);
        EXPECT_EQ(repeated.Day, 28);
        EXPECT_FALSE(LeapYear(repeated.Year));
        ++repeats;
    }
    EXPECT_EQ(repeats, 4);
}

TEST(JulianDate, LeapDayNoDateHoldsGivesTwentyEighthOfFebruary)
{
    // Julian 29 February of 1700, 1800, 1900 and 2100.
    const YearMonthDay gregorianDays[] = {{1700, 3, 11}, {1800, 3, 12}, {1900, 3, 13}, {2100, 3, 14}};
    for (const YearMonthDay& g : gregorianDays) {
        const YearMonthDay julian = BreakDate(JulianCalendarDate(MakeDate(g.Year, g.Month, g.Day)));
        EXPECT_EQ(julian, (YearMonthDay{g.Year, 2, 28})) << g.Year;
        // The next day is Julian 1 March, the day before Julian 28 February.
        EXPECT_EQ(BreakDate(JulianCalendarDate(MakeDate(g.Year, g.Month, g.Day) + 1)), (YearMonthDay{g.Year, 3, 1}));
        EXPECT_EQ(BreakDate(JulianCalendarDate(MakeDate(g.Year, g.Month, g.Day) - 1)), (YearMonthDay{g.Year, 2, 28}));
    }
}

TEST(JulianDate, KeepsTheTimeOfDayOnBothSidesOfDayZero)
{
    // 14 December 2002 at 18:00, and 1 March 1700 at 06:00 (a date before
    // day 0, whose fraction counts the other way).
    const DateTime evening = MakeDate(2002, 12, 14) + 0.75;
    EXPECT_DOUBLE_EQ(JulianCalendarDate(evening), MakeDate(2002, 12, 1) + 0.75);
    const DateTime morning = MakeDate(1700, 3, 1) - 0.25;
    EXPECT_DOUBLE_EQ(JulianCalendarDate(morning), MakeDate(1700, 2, 19) - 0.25);
}

TEST(JulianDate, ValuesThatAreNoDateComeBackUnchanged)
{
    const double lastDay = MakeDate(9999, 12, 31);
    EXPECT_DOUBLE_EQ(JulianCalendarDate(lastDay + 1), lastDay + 1);
    EXPECT_DOUBLE_EQ(JulianCalendarDate(MakeDate(1, 1, 1) - 1), MakeDate(1, 1, 1) - 1);
    EXPECT_DOUBLE_EQ(JulianCalendarDate(1e12), 1e12);
    EXPECT_TRUE(std::isnan(JulianCalendarDate(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isinf(JulianCalendarDate(std::numeric_limits<double>::infinity())));
}

}  // namespace
