#include "DateToolsFixture.h"

#include <set>

namespace {

class SteppingTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        State.Settings.SkipWhenStepping = true;  // weekends excluded by default bits 3
    }

    // Steps and checks the whole refresh that every step ends in.
    void ExpectStepLandsOn(long double days, DateTime expected)
    {
        Host.Input = "leftover";
        Tools.StepDays(days);
        EXPECT_EQ(Shown(), expected) << "step " << static_cast<double>(days);
        EXPECT_EQ(WholeDays(Host.Selection), WholeDays(expected));
        EXPECT_EQ(Host.LeftText, ShortDateText(expected));
        EXPECT_EQ(Host.RightText, DayWeekPanelOf(expected));
        EXPECT_EQ(Host.Input, "");
    }

    // A step that must fail with the date error and change nothing.
    void ExpectStepRefused(long double days)
    {
        const int64_t before = Host.Day;
        const int setDateCalls = Host.SetDateCalls;
        Host.Input = "typed";
        Host.RightText = "before";
        EXPECT_EQ(ErrorRaisedBy([&] { Tools.StepDays(days); }), DateEncodeError()) << static_cast<double>(days);
        EXPECT_EQ(Host.Day, before);
        EXPECT_EQ(Host.SetDateCalls, setDateCalls);
        EXPECT_EQ(Host.Input, "typed");
        EXPECT_EQ(Host.RightText, "before");
    }
};

struct ExcludedStep {
    YearMonthDay From;
    long double Days;
    YearMonthDay To;
};

TEST_F(SteppingTest, StepsOverExcludedWeekendsAndListedDates)
{
    const ExcludedStep steps[] = {
        {{2005, 1, 7}, 1, {2005, 1, 10}},     // Friday to Monday
        {{2005, 1, 10}, -1, {2005, 1, 7}},    // and back
        {{2005, 1, 1}, 1, {2005, 1, 3}},      // Saturday: the Sunday is passed over
        {{2005, 1, 3}, 7, {2005, 1, 12}},     // "1" in weeks: seven working days
        {{2005, 1, 3}, 5, {2005, 1, 10}},     // a working week
        {{2005, 1, 3}, 10.5, {2005, 1, 17}},  // a fraction is cut toward zero
        {{2005, 1, 17}, -10.9L, {2005, 1, 3}}, {{2005, 1, 3}, 0.5, {2005, 1, 3}},  // less than one working day: no move
        {{2005, 1, 3}, 0, {2005, 1, 3}},
    };
    for (const ExcludedStep& step : steps) {
        ShowDate(step.From.Year, step.From.Month, step.From.Day);
        ExpectStepLandsOn(step.Days, MakeDate(step.To.Year, step.To.Month, step.To.Day));
    }
}

TEST_F(SteppingTest, FractionalWeekWithExclusionsEndsOnTenWorkingDays)
{
    // 1.5 weeks typed in weeks mode is a step of 10.5 days: ten working days.
    ShowDate(2005, 1, 3);
    Type("1.5");
    EXPECT_EQ(Shown(), MakeDate(2005, 1, 17));
}

TEST_F(SteppingTest, ListedDateIsSteppedOver)
{
    State.ExclusionDates = {"1/4/2005"};
    ShowDate(2005, 1, 3);
    ExpectStepLandsOn(1, MakeDate(2005, 1, 5));
}

// Blank lines (the usual last one too), comments, blanks around a date and
// lines that read as no date do not stop a step: the dates among them are
// skipped, the rest passed over.
TEST_F(SteppingTest, ListLinesThatAreNoDatesDoNotStopTheStep)
{
    State.ExclusionDates = {"", "13/45/2005", " 1/4/2005 ", "# holidays", "1/5x/2005", "2005-01-05", "  "};
    ShowDate(2005, 1, 3);
    ExpectStepLandsOn(1, MakeDate(2005, 1, 6));
    ExpectStepLandsOn(-1, MakeDate(2005, 1, 3));
}

TEST_F(SteppingTest, HugeCountsFailAtOnceWithTheDateError)
{
    ShowDate(2005, 1, 3);
    for (long double days : {1e9L, -1e9L, 99999999.0L * 7, 1e300L, 1e4000L, -1e4000L}) {
        SCOPED_TRACE(static_cast<double>(days));
        ExpectStepRefused(days);
    }
    State.Settings.SkipWhenStepping = false;
    for (long double days : {1e9L, -1e9L, 99999999.0L * 7, 1e4000L}) {
        SCOPED_TRACE(static_cast<double>(days));
        ExpectStepRefused(days);
    }
}

TEST_F(SteppingTest, StepsReachTheLastAndFirstDayButNotBeyond)
{
    for (bool excluding : {false, true}) {
        SCOPED_TRACE(excluding);
        State.Settings.SkipWhenStepping = excluding;
        ShowDate(9999, 12, 30);  // a Thursday
        ExpectStepLandsOn(1, MakeDate(9999, 12, 31));
        ExpectStepRefused(1);
        ShowDate(1, 1, 2);  // a Tuesday
        ExpectStepLandsOn(-1, MakeDate(1, 1, 1));
        ExpectStepRefused(-1);
    }
    // Without exclusions the day a fractional end falls in decides.
    State.Settings.SkipWhenStepping = false;
    ShowDate(9999, 12, 31);
    ExpectStepLandsOn(0.9L, MakeDate(9999, 12, 31));
    ExpectStepRefused(1.0L);
}

TEST_F(SteppingTest, WalkThatFindsNoWorkingDayBeforeTheLastYearFails)
{
    // Every weekday of the last weeks of 9999 listed: weekends and list
    // together leave nothing to land on.
    ShowDate(9999, 12, 1);
    for (int day = 2; day <= 31; ++day)
        State.ExclusionDates.push_back("12/" + std::to_string(day) + "/9999");
    ExpectStepRefused(1);
    State.ExclusionDates.pop_back();  // 31 December, a Friday, works again
    ExpectStepLandsOn(1, MakeDate(9999, 12, 31));
}

TEST_F(SteppingTest, TenThousandWorkingDaysOverAThousandListedDates)
{
    State.WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    const DateTime start = MakeDate(2000, 1, 3);
    std::set<int64_t> listed;
    for (int i = 0; i < 1000; ++i) {
        const int64_t day = WholeDays(start) + 1 + i * 13;
        listed.insert(day);
        State.ExclusionDates.push_back(ShortDateText(static_cast<DateTime>(day)));
    }
    // The same walk, day by day.
    int64_t walked = WholeDays(start);
    for (int left = 10000; left > 0;) {
        ++walked;
        const int weekday = WeekdayNumber(static_cast<DateTime>(walked));
        if (weekday != 1 && weekday != 7 && listed.count(walked) == 0)
            --left;
    }
    ShowDate(2000, 1, 3);
    ExpectStepLandsOn(10000, static_cast<DateTime>(walked));
    ExpectStepLandsOn(-10000, start);
}

struct PlainStep {
    YearMonthDay From;
    long double Days;
    YearMonthDay To;
    const char* DayOfYear;
};

TEST_F(SteppingTest, WithoutExclusionsStepsByCalendarDays)
{
    State.Settings.SkipWhenStepping = false;
    const PlainStep steps[] = {
        {{2004, 12, 31}, 1, {2005, 1, 1}, "001"},    {{2005, 1, 1}, -1, {2004, 12, 31}, "366"},
        {{2005, 1, 7}, 1, {2005, 1, 8}, "008"},       // weekends count
        {{2004, 1, 31}, 10.5, {2004, 2, 10}, "041"},  // the day the sum falls in
        {{2004, 1, 31}, -1.5, {2004, 1, 29}, "029"}, {{2004, 1, 31}, 0, {2004, 1, 31}, "031"},
    };
    for (const PlainStep& step : steps) {
        ShowDate(step.From.Year, step.From.Month, step.From.Day);
        ExpectStepLandsOn(step.Days, MakeDate(step.To.Year, step.To.Month, step.To.Day));
        EXPECT_EQ(State.DayOfYearText, step.DayOfYear);
    }
}

TEST_F(SteppingTest, UnitButtonTogglesCaptionAndFocusesTheInputBox)
{
    Host.FocusCalendar();
    Tools.ToggleStepUnit();
    EXPECT_FALSE(State.Settings.StepInWeeks);
    EXPECT_EQ(Host.UnitCaption, "Days");
    EXPECT_TRUE(Host.InputFocused);
    Host.FocusCalendar();
    Tools.ToggleStepUnit();
    EXPECT_TRUE(State.Settings.StepInWeeks);
    EXPECT_EQ(Host.UnitCaption, "Weeks");
    EXPECT_TRUE(Host.InputFocused);
    EXPECT_EQ(UnitButtonCaption(true), "Weeks");
    EXPECT_EQ(UnitButtonCaption(false), "Days");
}

TEST_F(SteppingTest, InputBoxEnterRunsTheCommandEscapeRefreshesOthersPass)
{
    State.Settings.SkipWhenStepping = false;
    ShowDate(2004, 1, 31);
    Host.Input = "2";
    char key = EnterChar;
    Tools.CommandBoxKey(key);
    EXPECT_EQ(key, NoChar);
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 14));

    Host.Input = "half typed";
    Host.RightText = "Input Error";
    key = EscapeChar;
    Tools.CommandBoxKey(key);
    EXPECT_EQ(key, NoChar);
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 14));
    EXPECT_EQ(Host.Input, "");
    EXPECT_EQ(Host.RightText, DayWeekPanelOf(Shown()));

    Host.Input = "2";
    key = 'x';
    Tools.CommandBoxKey(key);
    EXPECT_EQ(key, 'x');
    EXPECT_EQ(Host.Input, "2");
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 14));
}

TEST_F(SteppingTest, GoButtonRunsTheCommand)
{
    State.Settings.SkipWhenStepping = false;
    ShowDate(2004, 1, 31);
    Host.Input = "-1";
    Tools.RunCommand();
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 24));
}

}  // namespace
