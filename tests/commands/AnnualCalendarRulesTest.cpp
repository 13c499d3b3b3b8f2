#include "datetools/DateToolsFixture.h"

#include "commands/AnnualCalendarRules.h"
#include "commands/WholeNumber.h"

namespace {

struct YearBoxCase {
    const char* Text;
    std::optional<int32_t> Up;       // the year ">" shows; none: it changes nothing
    std::optional<int32_t> Down;     // the year "<" shows; none: it changes nothing
    std::optional<int32_t> Entered;  // the year Enter shows; none: it keeps the year
};

// The year box's text under "<", ">" and Enter: only a text that is one
// whole number moves the year, always to the year the control shows for it
// (a number below 100 means a year of the 1900s), and never out of the
// years 1 to 9999.
TEST(AnnualYearBox, StepAndEnterShowOnlyYearsWithDates)
{
    const YearBoxCase cases[] = {
        {"2004", 2005, 2003, 2004},
        {"  2004", 2005, 2003, 2004},
        {"+2004", 2005, 2003, 2004},
        {" +0099", 2000, 1998, 1999},
        {"1", 1902, 1900, 1901},
        {"0", 1901, 1899, 1900},
        {"-5", 1896, 1894, 1895},
        {"100", 101, std::nullopt, 100},  // 99 would be shown as 1999
        {"101", 102, 100, 101},
        {"9998", 9999, 9997, 9998},
        {"9999", std::nullopt, 9998, 9999},
        {"10000", std::nullopt, 9999, std::nullopt},
        {"-1899", std::nullopt, std::nullopt, 1},  // year 1 has dates, but 2 would be shown as 1902
        {"-1900", std::nullopt, std::nullopt, std::nullopt},
        {"2147483647", std::nullopt, std::nullopt, std::nullopt},
        {"-2147483648", std::nullopt, std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt, std::nullopt},
        {"2004 ", std::nullopt, std::nullopt, std::nullopt},
        {"20 04", std::nullopt, std::nullopt, std::nullopt},
        {"2004a", std::nullopt, std::nullopt, std::nullopt},
        {"$7D4", std::nullopt, std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    const auto expectYear = [](const std::optional<AnnualYear>& got, const std::optional<int32_t>& wanted) {
        ASSERT_EQ(got.has_value(), wanted.has_value());
        if (got) {
            EXPECT_EQ(got->Year, *wanted);
            // The box and caption name the year shown, in plain decimal.
            EXPECT_EQ(got->Text, std::to_string(*wanted));
        }
    };
    for (const YearBoxCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.Text + "'");
        expectYear(StepYear(c.Text, +1), c.Up);
        expectYear(StepYear(c.Text, -1), c.Down);
        expectYear(EnterYear(c.Text), c.Entered);
    }
}

TEST(AnnualYearBox, CaptionNamesTheYear)
{
    EXPECT_EQ(AnnualCaption(StepYear("2004", -1)->Text), "2003 Annual Calendar");
    EXPECT_EQ(AnnualCaption(EnterYear("1")->Text), "1901 Annual Calendar");
}

TEST(AnnualYearBox, FirstYearIsTheMainDatesFourDigitYear)
{
    InstallLocale(EnglishUnitedStates());
    const AnnualYear year = FirstAnnualYear(MakeDate(2004, 2, 29));
    EXPECT_EQ(year.Year, 2004);
    EXPECT_EQ(year.Text, "2004");
    EXPECT_EQ(FirstAnnualYear(MakeDate(987, 6, 1)).Text, "0987");
    EXPECT_EQ(FirstAnnualYear(MakeDate(987, 6, 1)).Year, 987);
}

TEST(AnnualYearBox, StartingDayFollowsTheSettings)
{
    UserSettings settings;
    settings.FirstDay = 1;
    EXPECT_EQ(StartingDayFor(settings), FirstDayOfWeek::Sunday);
    settings.FirstDay = 2;
    EXPECT_EQ(StartingDayFor(settings), FirstDayOfWeek::Monday);
}

TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"060", 60},
        {"  12a", 12},
        {"12 34", 12},
        {"", 0},
        {"abc", 0},
        {"-7", -7},
        {"+7x", 7},
        {"-", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingWholeNumber(text), value) << "text '" << text << "'";
}

// The main calendar stands on 15 June 2005; the year control reports
// dates of 2004.
class AnnualClicksTest : public DateToolsTest {
protected:
    void SetUp() override
    {
        DateToolsTest::SetUp();
        ShowDate(2005, 6, 15);
        Host.LeftText = "main";
    }

    // A left click on a day, as the control reports it: press, click.
    void LeftClick(DateTime date, ShiftState shift = {})
    {
        Clicks.MouseDown(shift);
        Clicks.Click(date);
    }

    bool MainMovedTo(DateTime date) const
    {
        return Host.GetDate() == date && Host.Selection == date && Host.LeftText == ShortDateText(date);
    }

    const DateTime First = MakeDate(2004, 3, 1);
    const DateTime Second = MakeDate(2004, 3, 9);
    AnnualCalendarClicks Clicks{State, Host};
};

TEST_F(AnnualClicksTest, WithoutTheLinkAClickLeavesTheMainWindowAlone)
{
    EXPECT_FALSE(Clicks.Linked());
    LeftClick(First);
    EXPECT_EQ(Host.GetDate(), MakeDate(2005, 6, 15));
    EXPECT_EQ(Host.SetDateCalls, 0);
    EXPECT_EQ(Host.StatusDateUpdates, 0);
    EXPECT_EQ(Host.LeftText, "main");
}

TEST_F(AnnualClicksTest, TheLinkMovesTheMainCalendarOnEveryClickUntilTurnedOff)
{
    Clicks.ToggleLink();
    EXPECT_TRUE(Clicks.Linked());
    LeftClick(First);
    EXPECT_TRUE(MainMovedTo(First));
    LeftClick(Second);
    EXPECT_TRUE(MainMovedTo(Second));

    Clicks.ToggleLink();
    EXPECT_FALSE(Clicks.Linked());
    LeftClick(First);
    EXPECT_TRUE(MainMovedTo(Second));
}

TEST_F(AnnualClicksTest, ShiftLinksTheNextClickOnly)
{
    LeftClick(First, ShiftFlag::Shift);
    EXPECT_TRUE(MainMovedTo(First));
    LeftClick(Second);
    EXPECT_TRUE(MainMovedTo(First));
}

TEST_F(AnnualClicksTest, AnyButtonWithShiftArmsTheNextLeftClick)
{
    // A right press with Shift brings no click of its own.
    Clicks.MouseDown(ShiftFlag::Shift | ShiftFlag::Right);
    EXPECT_EQ(Host.SetDateCalls, 0);
    LeftClick(Second);
    EXPECT_TRUE(MainMovedTo(Second));
    LeftClick(First);
    EXPECT_TRUE(MainMovedTo(Second));
}

TEST_F(AnnualClicksTest, AShiftDoubleClickLinksItsFirstClickOnly)
{
    // Press, click, then the double click's own press, which carries Shift
    // too and brings no click after it.
    LeftClick(First, ShiftFlag::Shift);
    Clicks.DblClick(First);
    Clicks.MouseDown(ShiftFlag::Shift | ShiftFlag::Left | ShiftFlag::Double);
    EXPECT_EQ(Host.SetDateCalls, 1);
    LeftClick(Second);
    EXPECT_EQ(Host.SetDateCalls, 1);
    EXPECT_EQ(Host.GetDate(), First);
}

TEST_F(AnnualClicksTest, ALinkedClickRefreshesBothPanels)
{
    Host.RightText = "D:166 Wk:24";
    Clicks.ToggleLink();
    LeftClick(MakeDate(2004, 8, 20));
    EXPECT_EQ(Host.LeftText, "8/20/2004");
    EXPECT_EQ(State.DayOfYearText, "233");
    EXPECT_EQ(State.WeekNumberText, "34");
    EXPECT_EQ(Host.RightText, Host.FormatDayWeekPanel("233", "34"));
}

TEST_F(AnnualClicksTest, ALinkedClickLeavesAWaitingSpansPanelsAlone)
{
    Clicks.DblClick(First);
    ASSERT_TRUE(State.SpanSelecting);
    Clicks.ToggleLink();
    LeftClick(Second);
    EXPECT_EQ(Host.GetDate(), Second);
    EXPECT_EQ(Host.LeftText, "Start: 3/1/2004");
    EXPECT_EQ(Host.RightText, "Select End Date");
    // The span still ends where the next double click is.
    Clicks.DblClick(Second);
    EXPECT_EQ(Host.LeftText, "3/1/2004 to 3/9/2004");
}

TEST_F(AnnualClicksTest, OtherKeysDoNotArmTheLink)
{
    LeftClick(First, ShiftFlag::Ctrl | ShiftFlag::Alt);
    EXPECT_EQ(Host.SetDateCalls, 0);
}

TEST_F(AnnualClicksTest, DoubleClicksStartAndEndASpan)
{
    // The control reports a double click as press, click, double click.
    LeftClick(First);
    Clicks.DblClick(First);
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_EQ(State.SpanStart, First);
    EXPECT_EQ(Host.LeftText, "Start: 3/1/2004");
    EXPECT_EQ(Host.RightText, "Select End Date");

    LeftClick(Second);
    Clicks.DblClick(Second);
    EXPECT_FALSE(State.SpanSelecting);
    EXPECT_EQ(Host.LeftText, "3/1/2004 to 3/9/2004");
    EXPECT_EQ(Host.RightText, "8 days or 1.1 wks");
    // The main calendar itself never moved.
    EXPECT_EQ(Host.GetDate(), MakeDate(2005, 6, 15));
}

}  // namespace
