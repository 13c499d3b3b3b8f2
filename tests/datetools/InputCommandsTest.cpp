#include "DateToolsFixture.h"

#include <functional>

namespace {

// Units weeks, no exclusions, picture m/d/yyyy, 31 January 2004 selected.
class InputCommandsTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        ShowDate(2004, 1, 31);
        Host.RightText = Untouched;
    }

    static constexpr const char* Untouched = "untouched";
};

struct Command {
    const char* Typed;
    YearMonthDay Date;     // the calendar's date afterwards
    bool Refreshes;        // panels refreshed and the box emptied
    const char* Message;   // the right panel when not refreshed by the step
    const char* BoxAfter;  // the box when the command leaves it alone
    std::function<void(const ProgramState&, const FakeHost&)> Check;
};

TEST_F(InputCommandsTest, CommandSummary)
{
    const Command commands[] = {
        {"", {2004, 1, 31}, true, nullptr, nullptr, {}},
        {"2", {2004, 2, 14}, true, nullptr, nullptr, {}},
        {"-1", {2004, 1, 24}, true, nullptr, nullptr, {}},
        {"1.5", {2004, 2, 10}, true, nullptr, nullptr, {}},
        {"1,2,3", {2005, 4, 3}, true, nullptr, nullptr, {}},
        {"-1,2,3", {2002, 11, 28}, true, nullptr, nullptr, {}},
        {"0,1", {2004, 2, 29}, true, nullptr, nullptr, {}},
        {"12/25/2005", {2005, 12, 25}, true, nullptr, nullptr, {}},
        // Selected, as after "Input Error", so that what is typed next
        // replaces it.
        {"13/45/2005",
         {2004, 1, 31},
         false,
         "Convert Error",
         "13/45/2005",
         [](const ProgramState&, const FakeHost& host) {
             EXPECT_TRUE(host.InputFocused);
             EXPECT_TRUE(host.InputAllSelected);
         }},
        {"Y2010", {2010, 1, 31}, true, nullptr, nullptr, {}},
        {"Y1500", {2004, 1, 31}, false, Untouched, "Y1500", {}},
        {"set span 20",
         {2004, 1, 31},
         true,
         nullptr,
         nullptr,
         [](const ProgramState& state, const FakeHost&) { EXPECT_EQ(state.Settings.SpanThreshold, 20); }},
        {"SET EXCL 0",
         {2004, 1, 31},
         true,
         nullptr,
         nullptr,
         [](const ProgramState& state, const FakeHost&) { EXPECT_EQ(state.Settings.SpanExclusion, 0); }},
        {"SET JD",
         {2004, 1, 31},
         true,
         nullptr,
         nullptr,
         [](const ProgramState& state, const FakeHost&) { EXPECT_EQ(state.Settings.StatusForm, 3); }},
        {"SET FDOW MON",
         {2004, 1, 31},
         true,
         nullptr,
         nullptr,
         [](const ProgramState& state, const FakeHost& host) {
             EXPECT_EQ(state.Settings.FirstDay, 2);
             EXPECT_EQ(host.FirstDay, FirstDayOfWeek::Monday);
         }},
        {"40'8'0",
         {2004, 2, 2},
         false,
         "40'8'0",
         "",
         [](const ProgramState&, const FakeHost& host) {
             ASSERT_EQ(host.ProjectionCalls.size(), 1u);
             EXPECT_EQ(host.ProjectionCalls[0], (std::array<double, 3>{40, 8, 0}));
         }},
        {"hello",
         {2004, 1, 31},
         false,
         "Input Error",
         "HELLO",
         [](const ProgramState&, const FakeHost& host) {
             EXPECT_TRUE(host.InputFocused);
             EXPECT_TRUE(host.InputAllSelected);
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.Typed);
        State = ProgramState();
        Host = FakeHost();
        Host.Projection = {true, 2.0};  // the library projects two days
        ShowDate(2004, 1, 31);
        Host.RightText = Untouched;

        Type(command.Typed);

        const DateTime expected = MakeDate(command.Date.Year, command.Date.Month, command.Date.Day);
        EXPECT_EQ(Shown(), expected);
        if (command.Refreshes) {
            EXPECT_EQ(Host.RightText, DayWeekPanelOf(expected));
            EXPECT_EQ(Host.LeftText, ShortDateText(expected));
            EXPECT_EQ(WholeDays(Host.Selection), WholeDays(expected));
            EXPECT_EQ(Host.Input, "");
        } else {
            EXPECT_EQ(Host.RightText, command.Message);
            EXPECT_EQ(Host.Input, command.BoxAfter);
        }
        if (command.Check)
            command.Check(State, Host);
    }
}

// Texts and the date each leads to from 31 January 2004; a null date
// means "Input Error".
struct Reading {
    const char* Typed;
    std::optional<YearMonthDay> Date;
};

TEST_F(InputCommandsTest, NumbersComeFirstAndAreReadWhole)
{
    const Reading readings[] = {
        {"-5", YearMonthDay{2003, 12, 27}},   // separators, but a number
        {".", YearMonthDay{2004, 1, 31}},     // the number 0: a refresh
        {" 5", YearMonthDay{2004, 3, 6}},     // a leading blank is allowed
        {"5 ", std::nullopt},                 // a trailing one is not
        {"1E2", YearMonthDay{2005, 12, 31}},  // 700 days
        {"1,5", YearMonthDay{2005, 6, 30}},   // a comma makes an offset: 1 year 5 months
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.Typed);
        ShowDate(2004, 1, 31);
        Host.RightText = Untouched;
        Type(reading.Typed);
        if (reading.Date) {
            EXPECT_EQ(Shown(), MakeDate(reading.Date->Year, reading.Date->Month, reading.Date->Day));
            EXPECT_EQ(Host.Input, "");
        } else {
            EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
            EXPECT_EQ(Host.RightText, "Input Error");
        }
    }
}

TEST_F(InputCommandsTest, DaysModeStepsByDays)
{
    State.Settings.StepInWeeks = false;
    Type("2");
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 2));
    // Offsets and projections ignore the unit.
    Type("0,0,2");
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 4));
}

TEST_F(InputCommandsTest, SettingsCommandsTakeTheirValueFromTheTenthCharacter)
{
    Type("SET SPAN");
    EXPECT_EQ(State.Settings.SpanThreshold, 0);
    Type("SET SPAN 123456789012345");  // twelve characters of value
    EXPECT_EQ(State.Settings.SpanThreshold, 123456789012);
    Type("SET EXCL 0");
    Type("SET EXCL 7");
    EXPECT_EQ(State.Settings.SpanExclusion, -1);
    Type("SET EXCL");
    EXPECT_EQ(State.Settings.SpanExclusion, 0);
    Type("SET FDOW SUN");
    EXPECT_EQ(State.Settings.FirstDay, 1);
    EXPECT_EQ(Host.FirstDay, FirstDayOfWeek::Sunday);

    // Values with a separator are taken by the date test first.
    for (const char* typed : {"SET SPAN 2.5", "SET EXCL -1"}) {
        Host.RightText = Untouched;
        Type(typed);
        EXPECT_EQ(Host.RightText, "Convert Error") << typed;
        EXPECT_EQ(Host.Input, typed);
    }
    EXPECT_EQ(State.Settings.SpanThreshold, 123456789012);
    EXPECT_EQ(State.Settings.SpanExclusion, 0);
}

TEST_F(InputCommandsTest, UnknownSettingsOnlyRefresh)
{
    const UserSettings before = State.Settings;
    for (const char* typed : {"RESET", "SET FDOW TUE", "SET"}) {
        SCOPED_TRACE(typed);
        Host.RightText = Untouched;
        Host.FirstDay.reset();
        Type(typed);
        EXPECT_EQ(Host.RightText, DayWeekPanelOf(Shown()));
        EXPECT_EQ(Host.Input, "");
        EXPECT_FALSE(Host.FirstDay.has_value());
        EXPECT_EQ(State.Settings.FirstDay, before.FirstDay);
        EXPECT_EQ(State.Settings.SpanThreshold, before.SpanThreshold);
        EXPECT_EQ(State.Settings.SpanExclusion, before.SpanExclusion);
        EXPECT_EQ(State.Settings.StatusForm, before.StatusForm);
    }
}

TEST_F(InputCommandsTest, YearCommand)
{
    Type("Y 2010");  // a blank and 201: nothing
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
    EXPECT_EQ(Host.Input, "Y 2010");
    EXPECT_EQ(Host.RightText, Untouched);
    Type("Y20105");
    EXPECT_EQ(Shown(), MakeDate(2010, 1, 31));
    Type("y9899");
    EXPECT_EQ(Shown(), MakeDate(9899, 1, 31));
    Type("Y9900");
    EXPECT_EQ(Shown(), MakeDate(9899, 1, 31));

    ShowDate(2004, 2, 29);
    Type("Y2005");
    EXPECT_EQ(Shown(), MakeDate(2005, 2, 28));
    ShowDate(2004, 2, 29);
    Type("Y2008");
    EXPECT_EQ(Shown(), MakeDate(2008, 2, 29));

    // A text starting with Y is decided by the year test, whatever follows.
    const long double threshold = State.Settings.SpanThreshold;
    Type("YSET SPAN 5");
    EXPECT_EQ(State.Settings.SpanThreshold, threshold);
    EXPECT_EQ(Host.Input, "YSET SPAN 5");
}

TEST_F(InputCommandsTest, OffsetReadsThreeFieldsAndTakesTheNegativeFormBack)
{
    Type("1,2,3,4");  // the fourth field is ignored
    EXPECT_EQ(Shown(), MakeDate(2005, 4, 3));
    Type("-1,2,3");
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
    Type(",,");
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
    EXPECT_EQ(Host.Input, "");
}

TEST_F(InputCommandsTest, OffsetLeavingTheYearsFailsAndChangesNothing)
{
    for (const char* typed : {"9999,0,0", "-2004,0,0", "0,0,99999999", "-0,0,2147483647", "2147483647,2147483647,0",
                              "-2147483648,0,0", "0,-2147483648,0"}) {
        SCOPED_TRACE(typed);
        Host.Input = typed;
        char key = EnterChar;
        EXPECT_EQ(ErrorRaisedBy([&] { Tools.CommandBoxKey(key); }), DateEncodeError());
        EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
        EXPECT_EQ(Host.SetDateCalls, 0);
        EXPECT_EQ(Host.Input, typed);
    }
}

TEST_F(InputCommandsTest, DateTextsFollowTheShortDatePicture)
{
    Type("mar/4/05");  // month names in any case, a two-digit year
    EXPECT_EQ(Shown(), MakeDate(2005, 3, 4));
    // Malformed but valid: the general error reaches the guard, nothing
    // changes and the box keeps its (upper-cased) text.
    Host.Input = "1/5x/2005";
    char key = EnterChar;
    EXPECT_EQ(ErrorRaisedBy([&] { Tools.CommandBoxKey(key); }),
              (RaisedError{ErrorKind::GeneralException, "FmtStrToDate:Error"}));
    EXPECT_EQ(Shown(), MakeDate(2005, 3, 4));
    EXPECT_EQ(Host.Input, "1/5X/2005");
}

TEST_F(InputCommandsTest, ProjectionAsksTheUtilityLibrary)
{
    // No library: nothing at all.
    Host.Projection = {false, std::nullopt};
    Type("40'8'0");
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
    EXPECT_EQ(Host.RightText, Untouched);
    EXPECT_EQ(Host.Input, "40'8'0");

    // A library without the projection steps by no days and shows the text.
    Host.Projection = {true, std::nullopt};
    Type("40'8'0");
    EXPECT_EQ(Shown(), MakeDate(2004, 1, 31));
    EXPECT_EQ(Host.RightText, "40'8'0");
    EXPECT_EQ(Host.Input, "");
    EXPECT_EQ(Host.StatusDateUpdates, 1);

    // Days, whatever the unit; a fourth field is ignored; letters are
    // shown upper-cased.
    Host.ProjectionCalls.clear();
    Host.Projection = {true, 3.5};
    Type("40'8'2'7x");
    EXPECT_EQ(Shown(), MakeDate(2004, 2, 3));
    EXPECT_EQ(Host.RightText, "40'8'2'7X");
    ASSERT_EQ(Host.ProjectionCalls.size(), 1u);
    EXPECT_EQ(Host.ProjectionCalls[0], (std::array<double, 3>{40, 8, 2}));

    // Fields that are no numbers count by what they hold.
    Host.ProjectionCalls.clear();
    Type("'x");
    ASSERT_EQ(Host.ProjectionCalls.size(), 1u);
    EXPECT_EQ(Host.ProjectionCalls[0], (std::array<double, 3>{0, 0, 0}));
}

TEST_F(InputCommandsTest, ProjectionWithExclusionsCutsTheDaysAndRefusesWildValues)
{
    State.Settings.SkipWhenStepping = true;
    ShowDate(2005, 1, 3);
    Host.Projection = {true, 5.9};
    Type("40'8'0");
    EXPECT_EQ(Shown(), MakeDate(2005, 1, 10));
    for (double wild : {std::nan(""), HUGE_VAL, 1e12}) {
        Host.Projection = {true, wild};
        Host.Input = "40'8'0";
        char key = EnterChar;
        EXPECT_EQ(ErrorRaisedBy([&] { Tools.CommandBoxKey(key); }), DateEncodeError()) << wild;
        EXPECT_EQ(Shown(), MakeDate(2005, 1, 10));
    }
}

}  // namespace
