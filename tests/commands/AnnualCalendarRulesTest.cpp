#include "datetools/DateToolsFixture.h"

#include "commands/AnnualCalendarRules.h"
#include "commands/WholeNumber.h"

namespace {

struct YearBoxCase {
    const char* Text;
    std::optional<int32_t> Stepped;  // after ">"; none: "<" and ">" change nothing
    std::optional<int32_t> Entered;  // the year Enter sets; none: it keeps the year
};

// The year box's text under "<", ">" and Enter: only a text that is one
// whole number moves the year; Enter's caption follows the text always.
TEST(AnnualYearBox, StepAndEnterReadOnlyWholeNumbers)
{
    const YearBoxCase cases[] = {
        {"2004", 2005, 2004},
        {"  2004", 2005, 2004},
        {"+2004", 2005, 2004},
        {"-5", -4, -5},
        {"0", 1, 0},
        {"2147483647", std::nullopt, 2147483647},  // no step past the largest year
        {"-2147483648", -2147483647, -2147483648},
        {"2147483648", std::nullopt, std::nullopt},
        {"2004 ", std::nullopt, std::nullopt},
        {"20 04", std::nullopt, std::nullopt},
        {"2004a", std::nullopt, std::nullopt},
        {"$7D4", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
    };
    for (const YearBoxCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.Text + "'");
        const std::optional<AnnualYear> up = StepYear(c.Text, +1);
        ASSERT_EQ(up.has_value(), c.Stepped.has_value());
        if (up) {
            EXPECT_EQ(up->Year, *c.Stepped);
            EXPECT_EQ(up->Text, std::to_string(*c.Stepped));
        }
        const std::optional<AnnualYear> down = StepYear(c.Text, -1);
        EXPECT_EQ(down.has_value(), c.Entered.has_value() && *c.Entered != INT32_MIN);
        if (down) {
            EXPECT_EQ(down->Year, *c.Entered - 1);
        }

        const EnteredYear entered = EnterYear(c.Text);
        EXPECT_EQ(entered.Year, c.Entered);
        EXPECT_EQ(entered.Caption, std::string(c.Text) + " Annual Calendar");
    }
}

TEST(AnnualYearBox, StepWritesPlainDecimal)
{
    // Blanks, a sign and leading zeros are gone once the year is stepped.
    EXPECT_EQ(StepYear(" +0099", 1)->Text, "100");
    EXPECT_EQ(StepYear("-0001", 1)->Text, "0");
    EXPECT_EQ(AnnualCaption(StepYear("2004", -1)->Text), "2003 Annual Calendar");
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
    TSettings settings;
    settings.Fdow = 1;
    EXPECT_EQ(StartingDayFor(settings), sdSunday);
    settings.Fdow = 2;
    EXPECT_EQ(StartingDayFor(settings), sdMonday);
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
    void LeftClick(TDateTime date, TShiftState shift = {})
    {
        Clicks.MouseDown(shift);
        Clicks.Click(date);
    }

    bool MainMovedTo(TDateTime date) const
    {
        return Host.GetDate() == date && Host.Selection == date && Host.LeftText == ShortDateText(date);
    }

    const TDateTime First = MakeDate(2004, 3, 1);
    const TDateTime Second = MakeDate(2004, 3, 9);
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
    LeftClick(First, TShiftFlag::ssShift);
    EXPECT_TRUE(MainMovedTo(First));
    LeftClick(Second);
    EXPECT_TRUE(MainMovedTo(First));
}

TEST_F(AnnualClicksTest, AnyButtonWithShiftArmsTheNextLeftClick)
{
    // A right press with Shift brings no click of its own.
    Clicks.MouseDown(TShiftFlag::ssShift | TShiftFlag::ssRight);
    EXPECT_EQ(Host.SetDateCalls, 0);
    LeftClick(Second);
    EXPECT_TRUE(MainMovedTo(Second));
    LeftClick(First);
    EXPECT_TRUE(MainMovedTo(Second));
}

TEST_F(AnnualClicksTest, OtherKeysDoNotArmTheLink)
{
    LeftClick(First, TShiftFlag::ssCtrl | TShiftFlag::ssAlt);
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
