/*
 * Checks the small date helpers built on day serials: splitting a date into texts, moving to the
 * start of a year or to another year, the difference of two dates in years, months and days, and
 * Julian day numbers. Known values are listed in tables, and two long walks over the calendar test
 * the helpers against BreakDate and against the previous day's number. The fixture restores the
 * English locale after each test, which matters where a test changes the separator.
 */
#include "DateCoreFixture.h"

#include "date/CalendarHelpers.h"

#include <string>
#include <vector>

namespace {

class CalendarHelpersTest : public DateCoreTest {};

TEST_F(CalendarHelpersTest, SplitDateKeepsLeadingZerosWhateverTheSeparator)
{
    // The parts must come out the same for any separator, a blank included, and with the year
    // padded to four digits.
    for (char separator : {'/', '.', '-', ' '}) {
        ChangeLocale([separator](LocaleValues& l) { l.DateSeparatorChar = separator; });
        const DateParts parts = SplitDate(MakeDate(987, 3, 5));
        EXPECT_EQ(parts.Day, "05") << separator;
        EXPECT_EQ(parts.Month, "03") << separator;
        EXPECT_EQ(parts.Year, "0987") << separator;
    }
    // Noon on the last date must not push any part over to the next day.
    const DateParts last = SplitDate(MakeDate(9999, 12, 31) + 0.5);
    EXPECT_EQ(last.Day, "31");
    EXPECT_EQ(last.Month, "12");
    EXPECT_EQ(last.Year, "9999");
}

// The other helpers take their numbers from the date itself; these must be
// the numbers SplitDate's texts stand for.
TEST_F(CalendarHelpersTest, SplitDateTextsReadBackAsTheDate)
{
    // A step of 37 days is longer than any month, so each step lands in a later month and the day
    // of the month keeps moving. The walk takes in about 98,700 dates.
    for (DateTime date = MakeDate(1, 1, 1); date <= MakeDate(9999, 12, 31); date += 37) {
        const DateParts parts = SplitDate(date);
        // The widths are checked first because stoi would read \"5\" and \"05\" alike and hide a
        // lost zero.
        ASSERT_EQ(parts.Day.size(), 2u);
        ASSERT_EQ(parts.Month.size(), 2u);
        ASSERT_EQ(parts.Year.size(), 4u);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        ASSERT_EQ((YearMonthDay{std::stoi(parts.Year), std::stoi(parts.Month), std::stoi(parts.Day)}), BreakDate(date))
            << date;
    }
}

TEST_F(CalendarHelpersTest, StartOfYearDropsTheTimeOfDay)
{
    EXPECT_EQ(StartOfYear(MakeDate(2004, 12, 31) + 0.75), MakeDate(2004, 1, 1));
    EXPECT_EQ(StartOfYear(MakeDate(2004, 1, 1)), MakeDate(2004, 1, 1));
    EXPECT_EQ(StartOfYear(MakeDate(987, 3, 5)), MakeDate(987, 1, 1));
}

TEST_F(CalendarHelpersTest, WithYearKeepsMonthAndDay)
{
    EXPECT_EQ(WithYear(MakeDate(2004, 2, 28), 2005), MakeDate(2005, 2, 28));
    EXPECT_EQ(WithYear(MakeDate(2004, 2, 29), 2008), MakeDate(2008, 2, 29));
    // The time of day is dropped here too: noon goes in and a whole day comes out.
    EXPECT_EQ(WithYear(MakeDate(2004, 12, 31) + 0.5, 1), MakeDate(1, 12, 31));
    // A 29 February is not moved to the 28th when the new year has none; it fails, just as the
    // years 0 and 10000 do.
    for (const auto& [date, year] : {std::pair{MakeDate(2004, 2, 29), 2005}, std::pair{MakeDate(2004, 3, 1), 0},
                                     std::pair{MakeDate(2004, 3, 1), 10000}}) {
        const RaisedError raised = ErrorRaisedBy([&] { WithYear(date, year); });
        EXPECT_EQ(raised.Kind, ErrorKind::ConvertError) << year;
        EXPECT_EQ(raised.Message, "Invalid argument to date encode");
    }
}

TEST_F(CalendarHelpersTest, DateDifferenceInYearsMonthsAndDays)
{
    struct Case {
        YearMonthDay From;
        YearMonthDay To;
        const char* Years;
        const char* Months;
        const char* Days;
    };
    // Whole months are counted first, then the days left over: 15 March 2020 plus 9 months is 15
    // December, and 26 more days reach 10 January. A month counts once the starting day number is
    // reached, so 31 May to 30 June is 30 days. From 31 January one month leads to 29 February
    // 2020, and 1 March is one day on.
    const std::vector<Case> cases = {
        {{2020, 3, 15}, {2021, 1, 10}, "0", "9", "26"},   {{2020, 1, 31}, {2020, 3, 1}, "0", "1", "1"},
        {{2000, 2, 29}, {2004, 2, 28}, "3", "11", "30"},  {{2000, 2, 29}, {2004, 2, 29}, "4", "0", "0"},
        {{2001, 5, 20}, {2003, 5, 19}, "1", "11", "29"},  {{2020, 5, 31}, {2022, 6, 30}, "2", "0", "30"},
        {{2024, 7, 4}, {2024, 7, 4}, "0", "0", "0"},      {{2019, 12, 31}, {2020, 1, 1}, "0", "0", "1"},
        {{2010, 1, 10}, {2024, 12, 10}, "14", "11", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.From.Year) + "-" + std::to_string(c.From.Month) + "-" +
                     std::to_string(c.From.Day) + " to " + std::to_string(c.To.Year) + "-" +
                     std::to_string(c.To.Month) + "-" + std::to_string(c.To.Day));
        const YmdTexts texts = DateDifferenceYmd(MakeDate(c.From.Year, c.From.Month, c.From.Day),
                                                 MakeDate(c.To.Year, c.To.Month, c.To.Day));
        EXPECT_EQ(texts.Years, c.Years);
        EXPECT_EQ(texts.Months, c.Months);
        EXPECT_EQ(texts.Days, c.Days);
    }
}

TEST_F(CalendarHelpersTest, JulianDayNumbers)
{
    // These numbers lie a fixed 2415019 above the day serials: 1 January 2000 is serial 36526, and
    // 36526 + 2415019 = 2451545.
    const std::vector<std::pair<YearMonthDay, long>> known = {
        {{2000, 1, 1}, 2451545}, {{1999, 12, 31}, 2451544}, {{2002, 12, 14}, 2452623}, {{2024, 2, 29}, 2460370},
        {{2024, 3, 1}, 2460371}, {{1, 1, 1}, 1721426},      {{1858, 11, 17}, 2400001}, {{9999, 12, 31}, 5373484},
    };
    for (const auto& [date, number] : known)
        EXPECT_EQ(JulianDayNumber(MakeDate(date.Year, date.Month, date.Day)), number) << date.Year;
}

TEST_F(CalendarHelpersTest, JulianDayNumbersOfConsecutiveDaysDifferByOne)
{
    // Starting from the day before lets the first pass of the loop check 1 January 1600 as well.
    long previous = JulianDayNumber(MakeDate(1600, 1, 1) - 1);
    int breaks = 0;
    // Five breaks end the walk, so a broken formula does not print a failure for each of some
    // 290,000 days.
    for (DateTime date = MakeDate(1600, 1, 1); date <= MakeDate(2400, 12, 31) && breaks < 5; ++date) {
        const long number = JulianDayNumber(date);
        if (number != previous + 1) {
            ADD_FAILURE() << "day " << date << ": " << number << " after " << previous;
            ++breaks;
        }
        // Updated after a mismatch too, so one jump in the numbers is reported once and not again
        // for all the days behind it.
        previous = number;
    }
}

}  // namespace
