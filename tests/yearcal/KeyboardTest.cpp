/*
 * Checks moving the selection by key and finding a day's box from its date. YearCalStep gets the
 * year shown, the old date, today and a key, and hands back the new date through its last
 * argument. The box test feeds the centre of a box back into DateAtPoint, so the two calculations
 * are held to each other.
 */
#include "yearcal/YearCalFixture.h"
#include "yearcal/YearCalKeys.h"

#include <vector>

namespace {

using KeyboardTest = YearCalFixture;

TEST_F(KeyboardTest, KeysMoveWithinTheYearShown)
{
    // Today is passed in, so the results don't depend on the clock. A start outside 2002 jumps
    // here with no step added: Right from 1999 gives the 20th, not the 21st.
    const DateTime today = MakeDate(2002, 8, 20);
    struct Case {
        const char* Name;
        DateTime From;
        YearCalKey Key;
        DateTime Expected;
    };
    const std::vector<Case> cases = {
        {"a day on", MakeDate(2002, 8, 20), YearCalKey::Right, MakeDate(2002, 8, 21)},
        {"a day back over a month", MakeDate(2002, 9, 1), YearCalKey::Left, MakeDate(2002, 8, 31)},
        {"a week on over a month", MakeDate(2002, 8, 28), YearCalKey::Down, MakeDate(2002, 9, 4)},
        {"a week back", MakeDate(2002, 8, 20), YearCalKey::Up, MakeDate(2002, 8, 13)},
        {"a month on, cut to its length", MakeDate(2002, 1, 31), YearCalKey::PageDown, MakeDate(2002, 2, 28)},
        {"a month back", MakeDate(2002, 3, 15), YearCalKey::PageUp, MakeDate(2002, 2, 15)},
        {"first of the month", MakeDate(2002, 8, 20), YearCalKey::Home, MakeDate(2002, 8, 1)},
        {"last of the month", MakeDate(2002, 2, 3), YearCalKey::End, MakeDate(2002, 2, 28)},
        {"no day before the year", MakeDate(2002, 1, 1), YearCalKey::Left, MakeDate(2002, 1, 1)},
        {"a week before the year stops at its first day", MakeDate(2002, 1, 3), YearCalKey::Up, MakeDate(2002, 1, 1)},
        {"a week after it stops at its last day", MakeDate(2002, 12, 29), YearCalKey::Down, MakeDate(2002, 12, 31)},
        {"no month before January", MakeDate(2002, 1, 10), YearCalKey::PageUp, MakeDate(2002, 1, 10)},
        {"no month after December", MakeDate(2002, 12, 10), YearCalKey::PageDown, MakeDate(2002, 12, 10)},
        {"from another year to today", MakeDate(1999, 5, 5), YearCalKey::Right, today},
        {"from nothing yet to today", 0, YearCalKey::End, today},
    };
    for (const Case& c : cases) {
        // -1 matches no expected date, so a step that returns true without writing its result
        // fails the comparison.
        DateTime to = -1;
        ASSERT_TRUE(YearCalStep(2002, c.From, today, c.Key, to)) << c.Name;
        EXPECT_EQ(to, c.Expected) << c.Name;
    }
    DateTime to = -1;
    // Neither the old date nor today lies in 2003, so the result falls back to 1 January, again
    // without adding the day that Right asks for.
    ASSERT_TRUE(YearCalStep(2003, MakeDate(2002, 8, 20), today, YearCalKey::Right, to));
    EXPECT_EQ(to, MakeDate(2003, 1, 1)) << "a year without today starts on its first day";
    // Years 0 and 10000 lie just outside 1 to 9999, so there is no date to step to and the call
    // returns false.
    EXPECT_FALSE(YearCalStep(0, MakeDate(2002, 8, 20), today, YearCalKey::Right, to));
    EXPECT_FALSE(YearCalStep(10000, MakeDate(2002, 8, 20), today, YearCalKey::Right, to));
}

TEST_F(KeyboardTest, EveryDaysBoxLiesOverThatDayForBothFirstWeekdays)
{
    // A press in the middle of a day's box must find that very day.
    for (FirstDayOfWeek start : {FirstDayOfWeek::Sunday, FirstDayOfWeek::Monday}) {
        Calendar.SetStartingDay(start);
        Calendar.Paint();
        for (DateTime day = MakeDate(2002, 1, 1); day <= MakeDate(2002, 12, 31); day += 1) {
            const std::optional<EdgeRect> box = Calendar.DayBox(day);
            ASSERT_TRUE(box.has_value());
            // DateAtPoint leaves its result in SelectedDate, which is what the comparison reads.
            Calendar.DateAtPoint((box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2);
            ASSERT_EQ(Calendar.SelectedDate(), day) << "start " << static_cast<int>(start) << " day " << day;
        }
    }
    EXPECT_FALSE(Calendar.DayBox(MakeDate(2003, 1, 1)).has_value());
}

TEST_F(KeyboardTest, SelectingADateOfAnotherYearChangesNothing)
{
    Calendar.SelectDate(MakeDate(2002, 3, 4));
    EXPECT_EQ(Calendar.SelectedDate(), MakeDate(2002, 3, 4));
    Calendar.SelectDate(MakeDate(2003, 3, 4));
    EXPECT_EQ(Calendar.SelectedDate(), MakeDate(2002, 3, 4));
}

}  // namespace
