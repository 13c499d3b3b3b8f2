/*
 * Checks how spans between two dates are measured and shown, by double click, by the span button
 * and by direct calls. The first date given to MeasureSpan starts a span and the second completes
 * it, so calls come in pairs, with State.SpanSelecting true in between. A finished span is stored
 * in State in date order and shown as days and weeks, as years, months and days above the
 * threshold, or as working days when exclusions apply. F10 before a span makes it count both ends
 * once. The last test covers the number texts these panels use.
 */
#include "DateToolsFixture.h"

#include "datetools/NumberText.h"

#include <random>
#include <set>

namespace {

// Default span settings: one end day left out, threshold 99 weeks, every
// calendar day counted.
class SpanTest : public DateToolsTest {
protected:
    // One call gives one end of a span; a test that makes an odd number of calls leaves a span
    // waiting.
    void Measure(int year, int month, int day) { Tools.MeasureSpan(MakeDate(year, month, day)); }

    // A span measured by double clicks on two days of the calendar.
    void DoubleClickSpan(YearMonthDay start, YearMonthDay end)
    {
        // The double click takes its date from the calendar, so the date has to be shown first.
        ShowDate(start.Year, start.Month, start.Day);
        Tools.CalendarDoubleClicked();
        ShowDate(end.Year, end.Month, end.Day);
        Tools.CalendarDoubleClicked();
    }

    void PressF10()
    {
        // KeyDown takes the key by reference, so it needs a variable. The request stays in
        // State.InclusiveNext until a span is completed.
        VirtualKey key = VirtualKey::F10;
        Tools.KeyDown(key);
    }
};

TEST_F(SpanTest, FirstDateStartsTheSpanAndAsksForTheEnd)
{
    // Wider than the 126 expected below, so the test sees the left panel shrink when a span
    // starts.
    Host.LeftWidth = 165;
    ShowDate(2005, 3, 1);
    Tools.CalendarDoubleClicked();
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, MakeDate(2005, 3, 1));
    EXPECT_EQ(Host.LeftWidth, 126);
    EXPECT_EQ(Host.LeftText, "Start: 3/1/2005");
    EXPECT_EQ(Host.RightText, "Select End Date");
    EXPECT_EQ(State.LastSpanText, "Select End Date");
    EXPECT_EQ(Host.Hint, "Double click to copy left panel to clipboard");
}

// F10 says whether the key is pressed before the span; Days is the stored count, which includes
// the extra day F10 adds.
struct SpanCase {
    const char* Name;
    YearMonthDay Start;
    YearMonthDay End;
    bool F10;
    const char* Right;
    double Days;
};

TEST_F(SpanTest, DaysWeeksAndYearsMonthsDays)
{
    // 1 to 10 March is 10 days with both ends, less one is 9, and 9 / 7 gives 1.3 weeks. The
    // switch needs more than 99 weeks: 693 / 7 is exactly 99 and stays in days, 694 goes over. In
    // the last case F10 raises the count to 694 and so changes the form, but the years, months and
    // days still run between the two dates, giving 24 days and not 25.
    const SpanCase cases[] = {
        {"one end left out", {2005, 3, 1}, {2005, 3, 10}, false, "9 days or 1.3 wks", 9},
        {"F10 counts both", {2005, 3, 1}, {2005, 3, 10}, true, "10 days or 1.4 wks", 10},
        {"end before start", {2005, 3, 10}, {2005, 3, 1}, false, "9 days or 1.3 wks", 9},
        {"same day", {2005, 3, 1}, {2005, 3, 1}, false, "0 days or 0.0 wks", 0},
        {"same day, F10", {2005, 3, 1}, {2005, 3, 1}, true, "1 days or 0.1 wks", 1},
        {"over the threshold", {2020, 3, 15}, {2023, 1, 10}, false, "2y 9m 26d", 1031},
        {"693 days: 99.0 weeks", {2005, 1, 1}, {2006, 11, 25}, false, "693 days or 99.0 wks", 693},
        {"694 days", {2005, 1, 1}, {2006, 11, 26}, false, "1y 10m 25d", 694},
        {"F10 tips 693 over", {2005, 1, 1}, {2006, 11, 25}, true, "1y 10m 24d", 694},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Assigned in place, because Tools keeps working on these same two objects.
        State = ProgramState();
        Host = FakeHost();
        if (c.F10)
            PressF10();
        DoubleClickSpan(c.Start, c.End);
        const DateTime start = MakeDate(c.Start.Year, c.Start.Month, c.Start.Day);
        const DateTime end = MakeDate(c.End.Year, c.End.Month, c.End.Day);
        EXPECT_EQ(Host.RightText, c.Right);
        EXPECT_EQ(State.LastSpanText, c.Right);
        EXPECT_EQ(State.LastSpanDays, c.Days);
        EXPECT_EQ(Host.LeftText, ShortDateText(std::min(start, end)) + " to " + ShortDateText(std::max(start, end)));
        // The ends are stored in date order, whichever was clicked first.
        EXPECT_EQ(State.SpanStart, std::min(start, end));
        EXPECT_EQ(State.SpanEnd, std::max(start, end));
        EXPECT_FALSE(State.SpanSelecting);
        // F10 holds for one completed span; left set, it would lengthen the next one.
        EXPECT_FALSE(State.InclusiveNext);
        EXPECT_EQ(Host.Hint, "No exclusions");
    }
}

TEST_F(SpanTest, InclusiveStartIsShownWhileWaiting)
{
    PressF10();
    Measure(2005, 3, 1);
    EXPECT_EQ(Host.LeftText, "Start: 3/1/2005 (Inclusive)");
}

TEST_F(SpanTest, EscapeCancelsButKeepsF10)
{
    PressF10();
    Measure(2005, 3, 1);
    char key = EscapeChar;
    Tools.CharacterTyped(key);
    EXPECT_EQ(key, NoChar);
    EXPECT_FALSE(State.SpanSelecting);
    EXPECT_TRUE(State.InclusiveNext);
    // Escape dropped the start, so both dates are given again. F10 is not pressed again, yet both
    // ends are counted.
    Measure(2005, 3, 1);
    Measure(2005, 3, 10);
    EXPECT_EQ(Host.RightText, "10 days or 1.4 wks");
}

TEST_F(SpanTest, StartCountedForEverySpanWhenExclusionIsZero)
{
    State.Settings.SpanExclusion = 0;
    Measure(2005, 3, 1);
    Measure(2005, 3, 10);
    EXPECT_EQ(Host.RightText, "10 days or 1.4 wks");
    // For calendar days F10 adds a day on top of the setting: the dates are 9 apart, setting 0
    // makes that 10, and F10 makes it 11. Working-day spans differ: there F10 only makes the
    // exclusion 0.
    PressF10();
    Measure(2005, 3, 1);
    Measure(2005, 3, 10);
    EXPECT_EQ(Host.RightText, "11 days or 1.6 wks");
}

TEST_F(SpanTest, LowerThresholdSwitchesEarlier)
{
    // 9 / 7 is about 1.29 weeks, already above a threshold of 1.
    State.Settings.SpanThreshold = 1;
    Measure(2005, 3, 1);
    Measure(2005, 3, 10);  // 1.3 weeks
    EXPECT_EQ(Host.RightText, "0y 0m 9d");
}

class WorkingDaySpanTest : public SpanTest {
protected:
    void SetUp() override
    {
        SpanTest::SetUp();
        // Lives in State, so a test that assigns a new ProgramState has to set it again.
        State.Settings.SkipWhenMeasuring = true;
    }
};

TEST_F(WorkingDaySpanTest, CountsDaysThatAreNotExcluded)
{
    // Monday 3 to Friday 14 January holds ten weekdays; leaving out the start gives 9, and F10
    // below gives all 10.
    Measure(2005, 1, 3);
    Measure(2005, 1, 14);
    EXPECT_EQ(Host.RightText, "9 Working Days");
    EXPECT_EQ(State.LastSpanDays, 9);
    EXPECT_EQ(Host.Hint, "Double click to copy left panel to clipboard");

    PressF10();
    Measure(2005, 1, 3);
    Measure(2005, 1, 14);
    EXPECT_EQ(Host.RightText, "10 Working Days");

    // Only the Tuesday counts: the Saturday is already off as a weekend day, and the repeat must
    // not be taken off twice. 10 - 1 - 1 = 8, also with the dates given in reverse.
    State.ExclusionDates = {"1/4/2005", "1/8/2005", "1/4/2005"};  // a Tuesday, a Saturday, a repeat
    Measure(2005, 1, 14);
    Measure(2005, 1, 3);
    EXPECT_EQ(Host.RightText, "8 Working Days");

    // Far beyond the threshold working days stay working days (2610
    // weekdays, the start and the listed Tuesday left out).
    Measure(2005, 1, 3);
    Measure(2015, 1, 2);
    EXPECT_EQ(Host.RightText, "2608 Working Days");
}

TEST_F(WorkingDaySpanTest, HundredYearsOverAThousandListedDates)
{
    const DateTime start = MakeDate(1950, 1, 1);
    const DateTime end = MakeDate(2049, 12, 31);
    std::set<int64_t> listed;
    for (int i = 0; i < 1000; ++i) {
        // Steps of 36 days move one weekday on each time, so the list also lands on weekends,
        // which must not be subtracted twice. The last date, 35969 days after the start, is still
        // inside the span.
        const int64_t day = WholeDays(start) + i * 36 + 5;
        listed.insert(day);
        State.ExclusionDates.push_back(ShortDateText(static_cast<DateTime>(day)));
    }
    // Counted day by day as an independent check. The start is no working day, so nothing more is
    // left out for it.
    int64_t counted = 0;  // the days after the start (a Sunday)
    for (int64_t day = WholeDays(start) + 1; day <= WholeDays(end); ++day) {
        const int weekday = WeekdayNumber(static_cast<DateTime>(day));
        counted += weekday != 1 && weekday != 7 && listed.count(day) == 0 ? 1 : 0;
    }
    Tools.MeasureSpan(start);
    Tools.MeasureSpan(end);
    EXPECT_EQ(Host.RightText, std::to_string(counted) + " Working Days");
}

TEST_F(WorkingDaySpanTest, ListLinesThatAreNoDatesDoNotStopTheSpan)
{
    // Monday to Friday is five days, four without the start. The result of 2 shows that both the
    // padded 1/11/2005 and 2005-01-12 are read as dates, while the other lines take nothing off.
    State.ExclusionDates = {"13/45/2005", "", " 1/11/2005 ", "; note", "1/5x/2005", "2005-01-12"};
    Measure(2005, 1, 10);
    Measure(2005, 1, 14);
    EXPECT_FALSE(State.SpanSelecting);
    EXPECT_EQ(Host.RightText, "2 Working Days");
}

// The working days after the start up to and including the end: a start
// that is no working day is not the day left out, so no span counts below
// zero.
TEST_F(WorkingDaySpanTest, StartsOnDaysOffNeverCountBelowZero)
{
    State.ExclusionDates = {"1/4/2005"};  // a Tuesday
    struct Case {
        const char* Name;
        YearMonthDay Start;
        YearMonthDay End;
        bool F10;
        const char* Right;
    };
    // From the listed Tuesday to Friday the 5th, 6th and 7th count, and nothing is subtracted for
    // a start that was never counted: 3, not 2.
    const Case cases[] = {
        {"Saturday to Sunday", {2005, 1, 1}, {2005, 1, 2}, false, "0 Working Days"},
        {"Saturday to itself", {2005, 1, 1}, {2005, 1, 1}, false, "0 Working Days"},
        {"a listed day to itself", {2005, 1, 4}, {2005, 1, 4}, false, "0 Working Days"},
        {"a working day to itself", {2005, 1, 3}, {2005, 1, 3}, false, "0 Working Days"},
        {"Saturday to Monday", {2005, 1, 1}, {2005, 1, 3}, false, "1 Working Days"},
        {"Sunday back to Saturday", {2005, 1, 2}, {2005, 1, 1}, false, "0 Working Days"},
        {"a listed day to Friday", {2005, 1, 4}, {2005, 1, 7}, false, "3 Working Days"},
        {"Saturday to Sunday, both ends", {2005, 1, 1}, {2005, 1, 2}, true, "0 Working Days"},
        {"Saturday to Monday, both ends", {2005, 1, 1}, {2005, 1, 3}, true, "1 Working Days"},
        {"a working day to itself, both ends", {2005, 1, 3}, {2005, 1, 3}, true, "1 Working Days"},
    };
    // State is not reset between cases, so each relies on the previous span having been completed.
    for (const Case& c : cases) {
        if (c.F10)
            PressF10();
        Measure(c.Start.Year, c.Start.Month, c.Start.Day);
        Measure(c.End.Year, c.End.Month, c.End.Day);
        EXPECT_EQ(Host.RightText, c.Right) << c.Name;
    }
    State.Settings.SpanExclusion = 0;
    Measure(2005, 1, 1);
    Measure(2005, 1, 2);
    EXPECT_EQ(Host.RightText, "0 Working Days") << "both ends by the setting";
}

// Whenever the start is a working day the count is the one the working days
// of both ends less the left-out one give, so no stored figure changes.
TEST_F(WorkingDaySpanTest, WorkingDayStartsCountAsBothEndsLessOne)
{
    // A fixed seed repeats the same rounds on every run, and the failure message gives the round
    // and its dates.
    std::mt19937 random(20120405);
    for (int round = 0; round < 400; ++round) {
        State = ProgramState();
        State.Settings.SkipWhenMeasuring = true;
        State.WeekendExclusion = static_cast<int>(random() % 4);
        State.Settings.SpanExclusion = random() % 3 == 0 ? 0 : -1;
        const int64_t base = WholeDays(MakeDate(2004, 12, 1));
        std::set<int64_t> listed;
        for (int i = static_cast<int>(random() % 8); i > 0; --i) {
            const int64_t day = base + static_cast<int64_t>(random() % 60);
            listed.insert(day);
            State.ExclusionDates.push_back(ShortDateText(static_cast<DateTime>(day)));
        }
        // Works out working days apart from the tested code, from the weekend bits and the set of
        // listed days; the set absorbs repeated dates.
        const auto working = [&](int64_t day) {
            const int weekday = WeekdayNumber(static_cast<DateTime>(day));
            return !((weekday == 7 && (State.WeekendExclusion & ExcludeSaturday) != 0) ||
                     (weekday == 1 && (State.WeekendExclusion & ExcludeSunday) != 0) || listed.count(day) != 0);
        };
        const int64_t start = base + static_cast<int64_t>(random() % 60);
        // The formula below holds only for a start that is itself counted; other starts are
        // covered by the test above.
        if (!working(start))
            continue;
        const int64_t end = start + static_cast<int64_t>(random() % 40);
        const bool f10 = random() % 4 == 0;
        // Both ends counted, plus SpanExclusion (0 after F10).
        long double old = f10 ? 0 : State.Settings.SpanExclusion;
        // The start adds at least 1, so even with an exclusion of -1 the expected count can't fall
        // below zero.
        for (int64_t day = start; day <= end; ++day)
            old += working(day) ? 1 : 0;
        if (f10)
            PressF10();
        // Giving the later date first must not change the count, nor which end is left out.
        const bool backwards = random() % 2 == 0;
        Tools.MeasureSpan(static_cast<DateTime>(backwards ? end : start));
        Tools.MeasureSpan(static_cast<DateTime>(backwards ? start : end));
        ASSERT_EQ(Host.RightText, WholeNumberText(old) + " Working Days")
            << "round " << round << " from " << start << " to " << end << (f10 ? " with F10" : "");
    }
}

TEST_F(SpanTest, SpanButtonTakesTheTypedDateOrTheCalendarDate)
{
    ShowDate(2005, 3, 10);
    // Differs from the calendar's 10 March, so the stored start shows which of the two was used.
    Host.Input = "3/1/2005";
    Tools.StartSpan();
    EXPECT_EQ(State.SpanStart, MakeDate(2005, 3, 1));
    EXPECT_EQ(Host.Input, "");

    Host.Input = "later";  // no separator: the calendar's date; the box stays
    Tools.StartSpan();
    EXPECT_EQ(Host.RightText, "9 days or 1.3 wks");
    EXPECT_EQ(Host.Input, "later");
}

TEST_F(SpanTest, SpanButtonWithABadDate)
{
    Measure(2005, 3, 1);
    // An impossible date is reported in the panel and the box is emptied, where the command box
    // would keep the text. The waiting span and its start survive, so another end can be given.
    Host.Input = "13/45/2005";
    Tools.StartSpan();
    EXPECT_EQ(Host.RightText, "Check Start Date");
    EXPECT_EQ(Host.Input, "");
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, MakeDate(2005, 3, 1));

    // A malformed text raises an error instead, and the box keeps it; the span still waits.
    Host.Input = "3/5x/2005";
    EXPECT_EQ(ErrorRaisedBy([&] { Tools.StartSpan(); }),
              (RaisedError{ErrorKind::GeneralException, "FmtStrToDate:Error"}));
    EXPECT_EQ(Host.Input, "3/5x/2005");
    EXPECT_TRUE(State.SpanSelecting);
}

TEST_F(SpanTest, MiddleButtonAsksForTheStart)
{
    Host.LeftWidth = 165;
    // Without the third button pressed, nothing changes.
    Tools.WindowPressed(MouseButtons{true, true, false});
    EXPECT_EQ(Host.RightText, "");
    EXPECT_EQ(Host.LeftWidth, 165);
    EXPECT_FALSE(Host.InputFocused);

    Tools.WindowPressed(MouseButtons{false, false, true});
    EXPECT_EQ(Host.LeftWidth, 126);
    EXPECT_EQ(Host.RightText, "Select Starting Pt.");
    EXPECT_TRUE(Host.InputFocused);
    // The press only prompts; the span begins when a date is given.
    EXPECT_FALSE(State.SpanSelecting);
}

struct NumberCase {
    long double Value;
    const char* Whole;
    const char* OneDecimal;
};

TEST(NumberTextTest, WholeAndOneDecimal)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A negative value that rounds to
    // zero loses its sign, so -0.04 gives 0 and 0.0, and 1e15 is written out in full without an
    // exponent.
    const NumberCase cases[] = {
        {0, "0", "0.0"},
        {9.0L / 7, "1", "1.3"},
        {10.0L / 7, "1", "1.4"},
        {2.5, "3", "2.5"},
        {-2.5, "-3", "-2.5"},
        {-0.04, "0", "0.0"},
        {0.05, "0", "0.1"},
        {480, "480", "480.0"},
        {1031.0L / 7, "147", "147.3"},
        {1e15, "1000000000000000", "1000000000000000.0"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(WholeNumberText(c.Value), c.Whole) << static_cast<double>(c.Value);
        EXPECT_EQ(OneDecimalText(c.Value), c.OneDecimal) << static_cast<double>(c.Value);
    }
}

}  // namespace
