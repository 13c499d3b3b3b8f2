/*
 * Checks how a typed day number and year become a date, how a date fills those two boxes, how the
 * year's arrows step, and how a conversion moves the main calendar. DayNumberDate can end in three
 * ways: a date, an empty optional when the day number is out of range, or an encode error when the
 * date would fall outside the supported years. ConvertDayNumber builds on it and touches the
 * calendar only when there is a date; a waiting span also keeps it from writing the panels.
 */
#include "datetools/DateToolsFixture.h"

#include "commands/DayNumberRules.h"

namespace {

struct ConversionCase {
    const char* Day;
    const char* Year;
    std::optional<YearMonthDay> Date;  // none: no conversion
};

TEST(DayNumberDate, ConvertsDayAndYearBoxes)
{
    // Day 0 is the last day of the year before, and the limits 0 to 366 hold for common years too,
    // so 366 of 2003 runs over to 1 January 2004. Each box is read by the number it begins with:
    // "12a" is 12, and a text without one is 0. 65596 is 65536 + 60, which would pass for day 60
    // if cut to 16 bits.
    const ConversionCase cases[] = {
        {"60", "2004", YearMonthDay{2004, 2, 29}},
        {"060", "2003", YearMonthDay{2003, 3, 1}},
        {"1", "2004", YearMonthDay{2004, 1, 1}},
        {"0", "2004", YearMonthDay{2003, 12, 31}},
        {"366", "2004", YearMonthDay{2004, 12, 31}},
        {"366", "2003", YearMonthDay{2004, 1, 1}},
        {"367", "2004", std::nullopt},
        {"12a", "2004", YearMonthDay{2004, 1, 12}},
        {"  45 days", "2004 AD", YearMonthDay{2004, 2, 14}},
        {"", "2004", YearMonthDay{2003, 12, 31}},
        {"abc", "2004", YearMonthDay{2003, 12, 31}},
        {"-1", "2004", std::nullopt},
        {"65596", "2004", std::nullopt},  // never wraps round to a small day
        {"365", "9999", YearMonthDay{9999, 12, 31}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string("day '") + c.Day + "', year '" + c.Year + "'");
        const std::optional<DateTime> date = DayNumberDate(c.Day, c.Year);
        // ASSERT leaves the test at the first mismatch, so the optionals below are read only when
        // both hold a date.
        ASSERT_EQ(date.has_value(), c.Date.has_value());
        if (date) {
            EXPECT_EQ(BreakDate(*date), *c.Date);
        }
    }
}

TEST(DayNumberDate, YearsWithoutDatesRaiseTheEncodeError)
{
    // The row with day 400 shows that a bad year raises the error even when the day number alone
    // would give no conversion. The last two rows lead to 31 December of year 0 and 1 January of
    // year 10000.
    const std::pair<const char*, const char*> cases[] = {
        {"60", "0"},
        {"60", ""},
        {"60", "-2004"},
        {"60", "10000"},
        {"400", "0"},
        // The year exists but the day it leads to does not.
        {"0", "1"},
        {"366", "9999"},
    };
    for (const auto& [day, year] : cases) {
        EXPECT_EQ(ErrorRaisedBy([&] { DayNumberDate(day, year); }), DateEncodeError())
            << "day '" << day << "', year '" << year << "'";
    }
}

TEST(DayNumberFields, YearAndThreeDigitDayOfTheDate)
{
    InstallLocale(EnglishUnitedStates());
    const DayNumberFields fields = DayNumberFieldsFor(MakeDate(2004, 2, 29), 2);
    EXPECT_EQ(fields.YearText, "2004");
    // January's 31 days plus 29 make 60, padded to three digits; the year is padded to four.
    EXPECT_EQ(fields.DayText, "060");
    EXPECT_EQ(DayNumberFieldsFor(MakeDate(2004, 12, 31), 1).DayText, "366");
    EXPECT_EQ(DayNumberFieldsFor(MakeDate(15, 1, 9), 1).YearText, "0015");
}

TEST(DayNumberUpDown, StepsFromTheTypedYearAndStopsAtTheEnds)
{
    struct Case {
        int Position;
        const char* Text;
        int Step;
        int Expected;
    };
    // The range is 0 to 2999. The text must be a number as a whole, so "1990x" is ignored here
    // although DayNumberDate would read 1990 from it. An empty text likewise keeps the last
    // position: 1 steps down to 0.
    const Case cases[] = {
        {2002, "2002", 1, 2003},  {2002, "1990", 1, 1991},  // a typed year is taken up
        {2002, "1990x", 1, 2003},                           // junk leaves the last position
        {2002, "5000", -1, 2001},                           // beyond the arrows' range as well
        {2999, "2999", 1, 2999},  {0, "0", -1, 0},         {1, "", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepUpDown(c.Position, c.Text, c.Step), c.Expected) << c.Position << " '" << c.Text << "' " << c.Step;
}

class ConvertDayNumberTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        ShowDate(2005, 6, 15);
        // A marker text in both panels, so that an unwanted write shows up.
        Host.RightText = "before";
        Host.LeftText = "before";
    }
};

TEST_F(ConvertDayNumberTest, MovesTheMainCalendarAndWritesBothPanels)
{
    EXPECT_EQ(ConvertDayNumber(State, Host, "60", "2004"), DayNumberOutcome::Moved);
    EXPECT_EQ(Host.GetDate(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Host.Selection, MakeDate(2004, 2, 29));
    EXPECT_EQ(Host.LeftText, "2/29/2004");
    EXPECT_EQ(State.DayOfYearText, "060");
    // 29 February 2004 is a Sunday, the last day of ISO week 9.
    EXPECT_EQ(State.WeekNumberText, "9");
    EXPECT_EQ(Host.RightText, "Day: 060       Week: 9");
}

TEST_F(ConvertDayNumberTest, WhileASpanWaitsOnlyTheCalendarMoves)
{
    // This first call starts a span and writes both panels, so their texts are copied only
    // afterwards.
    Tools.MeasureSpan(MakeDate(2005, 1, 10));
    const std::string left = Host.LeftText;
    const std::string right = Host.RightText;
    const int updates = Host.StatusDateUpdates;
    State.DayOfYearText = "166";

    EXPECT_EQ(ConvertDayNumber(State, Host, "60", "2004"), DayNumberOutcome::MovedWhileSpanWaits);
    EXPECT_EQ(Host.GetDate(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Host.Selection, MakeDate(2004, 2, 29));
    EXPECT_EQ(Host.LeftText, left);
    EXPECT_EQ(Host.RightText, right);
    // The count also catches an update that would write the same text again.
    EXPECT_EQ(Host.StatusDateUpdates, updates);
    EXPECT_EQ(State.DayOfYearText, "166");
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, MakeDate(2005, 1, 10));
}

TEST_F(ConvertDayNumberTest, NoConversionChangesNothing)
{
    EXPECT_EQ(ConvertDayNumber(State, Host, "367", "2004"), DayNumberOutcome::Unchanged);
    // The error has to come before the calendar or a panel is touched, as the checks below
    // confirm.
    EXPECT_EQ(ErrorRaisedBy([&] { ConvertDayNumber(State, Host, "60", "0"); }), DateEncodeError());
    EXPECT_EQ(Host.GetDate(), MakeDate(2005, 6, 15));
    EXPECT_EQ(Host.SetDateCalls, 0);
    EXPECT_EQ(Host.RightText, "before");
    EXPECT_EQ(Host.LeftText, "before");
}

}  // namespace
