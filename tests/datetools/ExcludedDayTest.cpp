/*
 * Checks which days count as excluded, by the weekend bits or by the list of dates, and the counts
 * and walks of working days built on that. A test sets WeekendExclusion and ExclusionDates on
 * State and then asks IsExcludedDay or ExclusionOf. The parsed list sits in
 * State.ExclusionDatesCache, which has to notice a changed list, locale or current day without
 * being told. RuleAsWritten works out the answer without that cache and serves as the yardstick
 * for random lists.
 */
#include "DateToolsFixture.h"

#include "date/ListedDate.h"
#include "datetools/ExcludedDay.h"
#include "datetools/ExclusionCache.h"

#include <random>

namespace {

// The rule as written: the weekend bits, then every listed date parsed
// again and compared for exact equality.
bool RuleAsWritten(const ProgramState& state, DateTime date)
{
    // Weekday 1 is Sunday and 7 is Saturday. The weekend is settled before any entry is read.
    const int weekday = WeekdayNumber(date);
    if ((weekday == 1 && (state.WeekendExclusion & ExcludeSunday) != 0) ||
        (weekday == 7 && (state.WeekendExclusion & ExcludeSaturday) != 0))
        return true;
    bool excluded = false;
    for (const std::string& entry : state.ExclusionDates) {
        const ListedDateReading reading = ReadListedDate(entry);
        if (reading.Result == ListedDateReading::Kind::Date && reading.Date == date)
            excluded = true;
    }
    return excluded;
}

using ExcludedDayTest = DateToolsTest;

TEST_F(ExcludedDayTest, WeekendBitsExcludeSaturdaySundayBothOrNeither)
{
    const DateTime saturday = MakeDate(2005, 1, 1);
    const DateTime sunday = MakeDate(2005, 1, 2);
    const DateTime monday = MakeDate(2005, 1, 3);
    struct Case {
        int Bits;
        bool Saturday;
        bool Sunday;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        State.WeekendExclusion = c.Bits;
        EXPECT_EQ(IsExcludedDay(State, saturday), c.Saturday) << "bits " << c.Bits;
        EXPECT_EQ(IsExcludedDay(State, sunday), c.Sunday) << "bits " << c.Bits;
        EXPECT_FALSE(IsExcludedDay(State, monday)) << "bits " << c.Bits;
    }
}

TEST_F(ExcludedDayTest, ListedDateExcludesThatDayOfThatYearOnly)
{
    State.WeekendExclusion = 0;
    State.ExclusionDates = {"12/25/2002"};
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2002, 12, 25)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2003, 12, 25)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2002, 12, 24)));
    // Equality is exact: the same day at noon is not the listed date.
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2002, 12, 25) + 0.5));
}

// WeekendExclusion stays at the default of ProgramState, and the last check relies on that default
// excluding Saturdays: the list is empty by then, yet 1 January 2005 is still excluded.
TEST_F(ExcludedDayTest, ListedSaturdayChangesNothing)
{
    State.ExclusionDates = {"1/1/2005"};  // a Saturday
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 1, 1)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2005, 1, 3)));
    State.ExclusionDates.clear();
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 1, 1)));
}

TEST_F(ExcludedDayTest, DateWithoutYearMeansTheCurrentYearAtEachTest)
{
    // 25 December 2005 is a Sunday, so the weekend bits have to be off for the later check that
    // the day is no longer excluded.
    State.WeekendExclusion = 0;
    State.ExclusionDates = {"12/25"};
    SetToday(MakeDate(2005, 6, 15));
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 12, 25)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2006, 12, 25)));
    // A new year moves the holiday with it, though the list did not change.
    SetToday(MakeDate(2006, 1, 2));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2005, 12, 25)));
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2006, 12, 25)));
}

TEST_F(ExcludedDayTest, TwoDigitYearFollowsTheCenturyWindowOfToday)
{
    State.WeekendExclusion = 0;
    State.ExclusionDates = {"1/5/60"};
    SetToday(MakeDate(2005, 6, 15));  // two digits name 1956..2055
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(1960, 1, 5)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2060, 1, 5)));
    // The list is the same as before. The new today alone moves 60 from 1960 to 2060, so a table
    // parsed under the earlier day must not be used again.
    SetToday(MakeDate(2015, 6, 15));  // 1966..2065
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(1960, 1, 5)));
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2060, 1, 5)));
}

// Lines of the list as a hand or another editor leaves them: what holds no
// date excludes nothing and raises nothing, what holds one (with blanks
// around it, or in ISO form) excludes that day.
TEST_F(ExcludedDayTest, ListLinesThatHoldNoReadableDateExcludeNothing)
{
    State.WeekendExclusion = 0;
    // Three of these lines yield a date: 1/4/2005 between blanks, the ISO line for the 6th, and
    // 1/7/2005 before a tab. The 5th appears in two comment lines and in 1/5x/2005, and stays a
    // working day.
    State.ExclusionDates = {"",           "   ",       "\t",         " 1/4/2005 ", "# 1/5/2005", "; 1/5/2005",
                            "13/45/2005", "1/5x/2005", "[Holidays]", "2005-01-06", "1/7/2005\t"};
    struct Case {
        int Day;
        bool Excluded;
    };
    for (const Case& c :
         {Case{3, false}, Case{4, true}, Case{5, false}, Case{6, true}, Case{7, true}, Case{8, false}}) {
        const DateTime day = MakeDate(2005, 1, c.Day);
        // A raise fails the test as well.
        EXPECT_EQ(IsExcludedDay(State, day), c.Excluded) << "day " << c.Day;
        EXPECT_EQ(ExclusionOf(State, day), c.Excluded ? DayExclusion::ListedDate : DayExclusion::None)
            << "day " << c.Day;
    }
}

TEST_F(ExcludedDayTest, ListIsParsedOnceUntilAnInputChanges)
{
    State.WeekendExclusion = 0;
    State.ExclusionDates = {"3/4/2005"};
    // A hundred different dates share one parse, because the date asked about is no input to the
    // table.
    for (int i = 0; i < 100; ++i)
        IsExcludedDay(State, MakeDate(2005, 1, 1) + i);
    EXPECT_EQ(State.ExclusionDatesCache.Builds(), 1);

    // The list edited in place.
    State.ExclusionDates[0] = "3/5/2005";
    // The vector keeps its length and one character of its text differs, so the cache has to
    // compare contents. The two questions together cost a single build.
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2005, 3, 4)));
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 3, 5)));
    EXPECT_EQ(State.ExclusionDatesCache.Builds(), 2);

    // Another picture reads the same text as another date.
    LocaleValues dayFirst = EnglishUnitedStates();
    dayFirst.ShortDatePicture = "d/m/yyyy";
    InstallLocale(dayFirst);
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 5, 3)));
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2005, 3, 5)));

    // Another day.
    SetToday(MakeDate(2005, 6, 16));
    IsExcludedDay(State, MakeDate(2005, 5, 3));
    // Build 1 came from the first list, 2 from the edit, 3 from the new picture and 4 from the new
    // today.
    EXPECT_EQ(State.ExclusionDatesCache.Builds(), 4);
}

TEST_F(ExcludedDayTest, MonthNamesOfTheLocaleAreInputsToo)
{
    State.WeekendExclusion = 0;
    State.ExclusionDates = {"Mar/4/2005"};
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 3, 4)));
    LocaleValues other = EnglishUnitedStates();
    // Index 2 is March, as the array starts at 0. Mrz leaves the entry's Mar unknown, while MAR
    // further down matches it again, so month names are read without regard to case.
    other.MonthAbbreviations[2] = "Mrz";
    InstallLocale(other);
    // The entry no longer reads as a date, and so excludes nothing.
    EXPECT_FALSE(IsExcludedDay(State, MakeDate(2005, 3, 4)));
    other.MonthAbbreviations[2] = "MAR";
    InstallLocale(other);
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 3, 4)));
}

// Random lists (with years, without, with two digits, repeated, on
// weekends) against the rule as written, day by day, and the counts and
// walks built on the table against counting and walking day by day.
TEST_F(ExcludedDayTest, TableAgreesWithTheRuleAsWrittenOnRandomLists)
{
    // The fixed seed gives the same lists on each run, so a failing round can be repeated.
    std::mt19937 random(20050103);
    const int64_t base = WholeDays(MakeDate(2004, 11, 1));
    for (int round = 0; round < 25; ++round) {
        State.WeekendExclusion = static_cast<int>(random() % 4);
        State.ExclusionDates.clear();
        const int entries = static_cast<int>(random() % 40);
        for (int i = 0; i < entries; ++i) {
            const YearMonthDay day = BreakDate(static_cast<DateTime>(base + random() % 500));
            std::string text = std::to_string(day.Month) + "/" + std::to_string(day.Day);
            switch (random() % 3) {
            case 0:
                text += "/" + std::to_string(day.Year);
                break;
            case 1:
                // 2005 becomes 05, which the window around today, 1956 to 2055, reads back as
                // 2005.
                text += "/" + std::to_string(day.Year).substr(2);
                break;
            default:
                break;  // the current year
            }
            State.ExclusionDates.push_back(text);
        }
        // Bits, list, locale and today stay as they are until the next round, so the IsExcludedDay
        // calls below are answered from the same inputs as this table.
        const ExclusionTable& table = State.ExclusionDatesCache.Current(State.WeekendExclusion, State.ExclusionDates);
        for (int64_t day = base - 10; day < base + 520; ++day)
            ASSERT_EQ(IsExcludedDay(State, static_cast<DateTime>(day)),
                      RuleAsWritten(State, static_cast<DateTime>(day)))
                << "round " << round << " day " << day;

        for (int span = 0; span < 20; ++span) {
            const int64_t first = base + static_cast<int64_t>(random() % 500) - 10;
            // Lies between first - 5 and first + 54. Where it falls before first, the loop below
            // counts nothing, so WorkingDays must give 0 for such a range.
            const int64_t last = first + static_cast<int64_t>(random() % 60) - 5;
            int64_t counted = 0;
            for (int64_t day = first; day <= last; ++day)
                counted += RuleAsWritten(State, static_cast<DateTime>(day)) ? 0 : 1;
            ASSERT_EQ(table.WorkingDays(first, last), counted) << first << ".." << last;

            const int64_t count = 1 + static_cast<int64_t>(random() % 40);
            for (int direction : {1, -1}) {
                int64_t walked = first;
                // The step comes before the test, so the starting day is not counted and the walk
                // ends on a working day. With both weekend days excluded and nothing listed, a
                // count of 1 leads from a Friday to the Monday after it.
                for (int64_t left = count; left > 0;) {
                    walked += direction;
                    if (!RuleAsWritten(State, static_cast<DateTime>(walked)))
                        --left;
                }
                ASSERT_EQ(table.WalkWorkingDays(first, count, direction), walked)
                    << "from " << first << " count " << count << " direction " << direction;
            }
        }
    }
}

TEST_F(ExcludedDayTest, WalkStopsAtTheEndsOfYearOneToNineThousandNineHundredNinetyNine)
{
    // With no bits and no dates every day is a working day, so the count equals the distance.
    // Three steps from LastValidDay - 3 land on the last day; a fourth has nowhere to go and gives
    // nullopt. The start is not counted, which is why ValidDayCount - 1 steps cross the whole
    // range.
    const ExclusionTable table(0, {});
    EXPECT_EQ(table.WalkWorkingDays(LastValidDay - 3, 3, 1), LastValidDay);
    EXPECT_EQ(table.WalkWorkingDays(LastValidDay - 3, 4, 1), std::nullopt);
    EXPECT_EQ(table.WalkWorkingDays(LastValidDay, 1, 1), std::nullopt);
    EXPECT_EQ(table.WalkWorkingDays(FirstValidDay + 2, 2, -1), FirstValidDay);
    EXPECT_EQ(table.WalkWorkingDays(FirstValidDay + 2, 3, -1), std::nullopt);
    EXPECT_EQ(table.WalkWorkingDays(FirstValidDay, ValidDayCount - 1, 1), LastValidDay);
}

}  // namespace

namespace {

using ExclusionReasonTest = DateToolsTest;

TEST_F(ExclusionReasonTest, NamesTheWeekendBeforeTheListAndAgreesWithTheRule)
{
    const DateTime saturday = MakeDate(2005, 1, 1);
    const DateTime sunday = MakeDate(2005, 1, 2);
    const DateTime monday = MakeDate(2005, 1, 3);
    const DateTime tuesday = MakeDate(2005, 1, 4);
    struct Case {
        int Bits;
        std::vector<std::string> Listed;
        DateTime Day;
        DayExclusion Expected;
    };
    // The same listed Saturday, 1/1/2005, answers Weekend with bits 3 and ListedDate with bits 0:
    // the list is named as the reason just where the weekend bits do not already exclude the day.
    const Case cases[] = {
        {3, {}, saturday, DayExclusion::Weekend},
        {3, {}, sunday, DayExclusion::Weekend},
        {1, {}, sunday, DayExclusion::None},
        {2, {}, saturday, DayExclusion::None},
        {0, {"1/3/2005"}, monday, DayExclusion::ListedDate},
        {0, {"1/3/2005"}, tuesday, DayExclusion::None},
        // A listed Saturday that the weekend bits exclude is a weekend.
        {3, {"1/1/2005"}, saturday, DayExclusion::Weekend},
        {0, {"1/1/2005"}, saturday, DayExclusion::ListedDate},
        // A year left out is the current one (2005 in these tests).
        {0, {"12/25"}, MakeDate(2005, 12, 25), DayExclusion::ListedDate},
        {0, {"12/25"}, MakeDate(2006, 12, 25), DayExclusion::None},
    };
    for (const Case& c : cases) {
        State.WeekendExclusion = c.Bits;
        State.ExclusionDates = c.Listed;
        const DayExclusion got = ExclusionOf(State, c.Day);
        EXPECT_EQ(got, c.Expected) << "bits " << c.Bits << " day " << c.Day;
        // The two functions must not drift apart: a reason other than None has to go with an
        // excluded day, and None with a working one.
        EXPECT_EQ(got != DayExclusion::None, IsExcludedDay(State, c.Day)) << "bits " << c.Bits << " day " << c.Day;
    }
}

TEST_F(ExclusionReasonTest, ListWithAnUnreadableEntryAnswersForTheRest)
{
    State.WeekendExclusion = ExcludeSunday;
    // The unreadable entry must not cost the list its readable one. 2 January 2005 is a Sunday and
    // is excluded by the bit, while the 4th is a Tuesday that nothing excludes.
    State.ExclusionDates = {"1/3/2005", "not a date"};
    EXPECT_TRUE(IsExcludedDay(State, MakeDate(2005, 1, 3)));
    EXPECT_EQ(ExclusionOf(State, MakeDate(2005, 1, 3)), DayExclusion::ListedDate);
    EXPECT_EQ(ExclusionOf(State, MakeDate(2005, 1, 4)), DayExclusion::None);
    EXPECT_EQ(ExclusionOf(State, MakeDate(2005, 1, 2)), DayExclusion::Weekend);
}

}  // namespace
