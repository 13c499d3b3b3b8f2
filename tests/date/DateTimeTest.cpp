/*
 * Checks the base of the date code: dates held as a day serial with the time as a fraction, and
 * the functions that make, break and shift them. Known dates come first, then a walk over all days
 * of the years 1 to 9999 against a calendar counted by hand, then rejected dates, month arithmetic
 * and serials before day 0. The last tests cover Today with and without an installed clock, and
 * these use the fixture because the clock is shared state.
 */
#include "DateCoreFixture.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct KnownDay {
    YearMonthDay Date;
    DateTime Serial;
    int Weekday;
};

// Serial 0 is 30 December 1899 and days before it are negative. Weekdays run from 1 for Sunday to
// 7 for Saturday, so serial 0 is a 7 and 1 January 2000, serial 36526, is one as well.
const std::vector<KnownDay> KnownDays = {
    {{1899, 12, 30}, 0, 7},    {{1899, 12, 29}, -1, 6},  {{1900, 1, 1}, 2, 2},         {{1900, 3, 1}, 61, 5},
    {{2000, 1, 1}, 36526, 7},  {{2000, 1, 2}, 36527, 1}, {{2002, 12, 14}, 37604, 7},   {{2024, 3, 5}, 45356, 3},
    {{987, 3, 5}, -333401, 2}, {{1, 1, 1}, -693593, 2},  {{9999, 12, 31}, 2958465, 6},
};

TEST(DateTime, KnownDaysMakeBreakAndWeekday)
{
    for (const KnownDay& known : KnownDays) {
        SCOPED_TRACE(known.Serial);
        EXPECT_EQ(MakeDate(known.Date.Year, known.Date.Month, known.Date.Day), known.Serial);
        EXPECT_EQ(BreakDate(known.Serial), known.Date);
        EXPECT_EQ(WeekdayNumber(known.Serial), known.Weekday);
        // A time of day changes neither the date nor the weekday; before
        // day 0 the time is told by the fraction's size.
        const DateTime withTime = known.Serial < 0 ? known.Serial - 0.75 : known.Serial + 0.75;
        EXPECT_EQ(BreakDate(withTime), known.Date);
        EXPECT_EQ(WeekdayNumber(withTime), known.Weekday);
    }
}

// Walks every day of years 1 to 9999 with a calendar counted by hand and
// holds MakeDate, BreakDate and WeekdayNumber against it.
TEST(DateTime, EveryDayOfYearsOneToNineThousandNineHundredNinetyNine)
{
    const auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    // The unused 0 in front lets the month number index the table directly.
    const int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    YearMonthDay expected{1, 1, 1};
    int weekday = 2;  // 1 January of year 1 was a Monday
    int mismatches = 0;
    // The range is 1 January of year 1 to 31 December 9999, over 3.6 million days. Five mismatches
    // end the walk so that one wrong rule does not flood the output.
    for (DateTime serial = -693593; serial <= 2958465 && mismatches < 5; ++serial) {
        if (BreakDate(serial) != expected || MakeDate(expected.Year, expected.Month, expected.Day) != serial ||
            WeekdayNumber(serial) != weekday) {
            ADD_FAILURE() << "day " << serial << " expected " << expected.Year << "-" << expected.Month << "-"
                          << expected.Day;
            ++mismatches;
        }
        // The table holds 28 for February, so leap years are handled here, apart from the code
        // under test.
        const int monthLength = expected.Month == 2 && isLeap(expected.Year) ? 29 : lengths[expected.Month];
        if (++expected.Day > monthLength) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
        // Steps 1 to 7 and back to 1: 6 gives 7, and 7 % 7 + 1 gives 1.
        weekday = weekday % 7 + 1;
    }
    // The hand-kept calendar must end on the day after the last one, which shows that the walk ran
    // to its end and that its own count is right.
    EXPECT_EQ(expected, (YearMonthDay{10000, 1, 1}));
}

TEST(DateTime, MakeDateRejectsWhatIsNoDate)
{
    // Covers both ends of the year, month and day ranges and the leap rules: 1900 has no 29
    // February, and 2000 has one but no 30th.
    const std::vector<YearMonthDay> invalid = {
        {0, 1, 1},     {10000, 1, 1}, {-5, 1, 1},    {2001, 0, 1},  {2001, 13, 1}, {2001, 1, 0},
        {2001, 1, 32}, {2001, 2, 29}, {1900, 2, 29}, {2000, 2, 30}, {2001, 4, 31}, {2001, 12, -1},
    };
    for (const YearMonthDay& date : invalid) {
        SCOPED_TRACE(std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" + std::to_string(date.Day));
        const RaisedError raised = ErrorRaisedBy([&] { MakeDate(date.Year, date.Month, date.Day); });
        EXPECT_EQ(raised.Kind, ErrorKind::ConvertError);
        EXPECT_EQ(raised.Message, "Invalid argument to date encode");
    }
}

TEST(DateTime, LeapYearsAndMonthLengths)
{
    const std::vector<std::pair<int, bool>> years = {{1900, false}, {2000, true}, {2004, true}, {2001, false},
                                                     {2100, false}, {2400, true}, {4, true},    {1, false}};
    for (const auto& [year, leap] : years)
        EXPECT_EQ(LeapYear(year), leap) << year;

    // This table counts from 0, hence month - 1.
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthDays(2001, month), common[month - 1]) << month;
        EXPECT_EQ(MonthDays(2000, month), month == 2 ? 29 : common[month - 1]) << month;
    }
    EXPECT_EQ(MonthDays(1900, 2), 28);
    // A month outside 1 to 12 gives 0 days and raises no error, unlike MakeDate.
    EXPECT_EQ(MonthDays(2001, 0), 0);
    EXPECT_EQ(MonthDays(2001, 13), 0);
}

TEST(DateTime, AddMonthsClampsTheDayAndCrossesYears)
{
    struct Case {
        YearMonthDay From;
        int Months;
        YearMonthDay To;
    };
    // The day is cut to the length of the target month: 31 May 2020 less 13 months is April 2019,
    // which has 30 days. The month count may be larger than a year in either direction: 30 months
    // back from June 2020 is December 2017.
    const std::vector<Case> cases = {
        {{2020, 1, 31}, 1, {2020, 2, 29}},    {{2021, 1, 31}, 1, {2021, 2, 28}},
        {{2020, 5, 31}, -13, {2019, 4, 30}},  {{2020, 2, 29}, 12, {2021, 2, 28}},
        {{2020, 12, 15}, 1, {2021, 1, 15}},   {{2021, 1, 15}, -1, {2020, 12, 15}},
        {{2020, 6, 10}, 0, {2020, 6, 10}},    {{2020, 6, 10}, 30, {2022, 12, 10}},
        {{2020, 6, 10}, -30, {2017, 12, 10}}, {{2020, 12, 31}, -12, {2019, 12, 31}},
        {{2020, 3, 31}, -1, {2020, 2, 29}},   {{1899, 12, 15}, 1, {1900, 1, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.From.Year) + "-" + std::to_string(c.From.Month) + " by " +
                     std::to_string(c.Months));
        const DateTime from = MakeDate(c.From.Year, c.From.Month, c.From.Day);
        EXPECT_EQ(BreakDate(AddMonths(from, c.Months)), c.To);
    }
}

TEST(DateTime, AddMonthsKeepsTheTimeOfDayOnBothSidesOfDayZero)
{
    EXPECT_EQ(AddMonths(MakeDate(2020, 1, 31) + 0.5, 1), MakeDate(2020, 2, 29) + 0.5);
    // -1.25 is 29 December 1899 at 06:00; a month on, 29 January 1900 at 06:00.
    EXPECT_EQ(AddMonths(-1.25, 1), MakeDate(1900, 1, 29) + 0.25);
    // Going back over day 0 turns the sign of the fraction: day -1 at 06:00 is -1.25, where plain
    // addition would give -0.75.
    EXPECT_EQ(AddMonths(MakeDate(1900, 1, 29) + 0.25, -1), -1.25);
}

TEST(DateTime, AddMonthsFailsOutsideYearsOneToNineThousandNineHundredNinetyNine)
{
    // The shifts lead to January 10000, December of year 0 and, with 8000 years added to 2000,
    // January 10000 again, each just past the range.
    for (const auto& [date, months] : {std::pair{MakeDate(9999, 12, 1), 1}, std::pair{MakeDate(1, 1, 31), -1},
                                       std::pair{MakeDate(2000, 1, 1), 12 * 8000}}) {
        EXPECT_EQ(ErrorRaisedBy([&] { AddMonths(date, months); }).Kind, ErrorKind::ConvertError) << date;
    }
}

TEST(DateTime, WholeDaysAndTimeOfDayBeforeAndAfterDayZero)
{
    // The whole part is cut towards zero and the time is the size of the fraction, so -1.25 is day
    // -1 with 0.25, not day -2 with 0.75.
    EXPECT_EQ(WholeDays(37604.75), 37604);
    EXPECT_DOUBLE_EQ(TimeOfDay(37604.75), 0.75);
    EXPECT_EQ(WholeDays(-1.25), -1);
    EXPECT_DOUBLE_EQ(TimeOfDay(-1.25), 0.25);
    EXPECT_EQ(BreakDate(-1.25), (YearMonthDay{1899, 12, 29}));
    // CombineDayAndTime undoes the split, subtracting the time when the day is negative.
    EXPECT_EQ(CombineDayAndTime(-1, 0.25), -1.25);
    EXPECT_EQ(CombineDayAndTime(37604, 0.75), 37604.75);
    // Values no date has still break into something rather than fail.
    EXPECT_EQ(WholeDays(std::nan("")), 0);
    // Not a number and infinity give 0 here, so later integer steps have a defined value to work
    // with.
    EXPECT_EQ(TimeOfDay(INFINITY), 0);
    EXPECT_GT(BreakDate(1e300).Year, 9999);
}

class TodayTest : public DateCoreTest {};

TEST_F(TodayTest, ComesFromTheInstalledClockWithoutItsTimeOfDay)
{
    // The clock may return a time of day; Today cuts it off, so 14:24 on 5 March gives the bare
    // date.
    SetToday(MakeDate(2024, 3, 5) + 0.6);
    EXPECT_EQ(Today(), MakeDate(2024, 3, 5));
    SetToday(MakeDate(1999, 12, 31));
    EXPECT_EQ(Today(), MakeDate(1999, 12, 31));
}

TEST_F(TodayTest, WithoutAClockIsTheSystemDate)
{
    // Installing a clock first shows that an empty one removes it and brings the system date back.
    SetToday(MakeDate(1999, 12, 31));
    SetClock({});
    const DateTime today = Today();
    EXPECT_EQ(TimeOfDay(today), 0);
    // The local date lies within a day of the UTC date.
    const auto utcDays = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const auto dayZero = std::chrono::sys_days{std::chrono::December / 30 / 1899};
    const auto utcSerial = static_cast<DateTime>((utcDays - dayZero).count());
    // Local time is never a full day away from UTC, so the two dates can differ by one at most,
    // whatever the machine's time zone.
    EXPECT_LE(std::fabs(today - utcSerial), 1.0);
}

}  // namespace
