/*
 * Checks the calendar's properties: their starting values, the values their setters accept, and
 * when a change repaints. PaintsFor ties these together by running one change against an emptied
 * record and counting the paints it made. The rule behind most of the tests is that a setter
 * paints once if it takes a new value and not at all if the property stays as it was. The year is
 * the exception, because it is compared before it is adjusted.
 */
#include "yearcal/YearCalFixture.h"

#include <functional>
#include <string>
#include <vector>

TEST(YearCalProperties, StartWithTheirInitialValues)
{
    // Being const, this calendar also holds the getters to being callable without write access.
    const YearCalendar calendar;
    EXPECT_EQ(calendar.Font().Color(), clBlack);
    EXPECT_FALSE(calendar.DisplayYear());
    EXPECT_TRUE(calendar.Ctl3D());
    EXPECT_EQ(calendar.MonthColor(), 0x800000);
    EXPECT_EQ(calendar.CurMonthColor(), 0xFF0000);
    EXPECT_EQ(calendar.CurMonthMode(), mmForeground);
    EXPECT_EQ(calendar.SaturdayColor(), 0x000000);
    EXPECT_EQ(calendar.SundayColor(), 0x0000FF);
    EXPECT_EQ(calendar.WeekColor(), 0x000080);
    EXPECT_EQ(calendar.CurDayColor(), 0xFF0000);
    EXPECT_EQ(calendar.LineColor(), 0x000000);
    EXPECT_EQ(calendar.NumColumns(), 4);
    EXPECT_EQ(calendar.Year(), 1998);
    EXPECT_EQ(calendar.VertDayGap(), 0);
    EXPECT_EQ(calendar.HorzDayGap(), 8);
    EXPECT_EQ(calendar.VertMonthGap(), 8);
    EXPECT_EQ(calendar.HorzMonthGap(), 10);
    EXPECT_TRUE(calendar.Lines());
    EXPECT_EQ(calendar.Border(), boLowered);
    EXPECT_EQ(calendar.StartingDay(), FirstDayOfWeek::Sunday);
    EXPECT_EQ(calendar.SelectedDate(), 0);
    EXPECT_FALSE(calendar.OnMouseDown || calendar.OnMouseUp || calendar.OnClick || calendar.OnDblClick);
}

class PropertiesTest : public YearCalFixture {
protected:
    // Paints made by one change.
    int PaintsFor(const std::function<void()>& change)
    {
        Surface.Calls.clear();
        change();
        int paints = 0;
        // Counts fills that start at (0, 0) and reach the full width. The fill of today's month is
        // left out, as August starts at (140, 224). The width is read after the change, so a paint
        // made at an old width wouldn't count.
        for (const FakeCanvas::Call& call : Surface.Of(FakeCanvas::Fill))
            paints += call.Rect.Left == 0 && call.Rect.Top == 0 && call.Rect.Right == Calendar.Width();
        return paints;
    }
};

TEST_F(PropertiesTest, NumberPropertiesKeepToTheirLimits)
{
    struct Case {
        const char* Name;
        // Pointers to the setter and the getter let one loop serve all the cases; a property
        // listed here has to keep these exact signatures.
        void (YearCalendar::*Set)(int);
        int (YearCalendar::*Get)() const;
        int Value;
        int Stored;  // what the property holds afterwards
    };
    // Each case starts from the annual window's settings: 3 columns, gaps
    // vertical-day 0, horizontal-day 7, vertical-month 8, horizontal-month 10.
    const std::vector<Case> cases = {
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 1, 1},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 2, 2},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 4, 4},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 6, 6},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 5, 3},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 12, 3},
        {"NumColumns", &YearCalendar::SetNumColumns, &YearCalendar::NumColumns, 0, 3},
        {"VertDayGap", &YearCalendar::SetVertDayGap, &YearCalendar::VertDayGap, 50, 50},
        {"VertDayGap", &YearCalendar::SetVertDayGap, &YearCalendar::VertDayGap, 51, 0},
        {"VertDayGap", &YearCalendar::SetVertDayGap, &YearCalendar::VertDayGap, -1, 0},
        {"HorzDayGap", &YearCalendar::SetHorzDayGap, &YearCalendar::HorzDayGap, 1, 1},
        {"HorzDayGap", &YearCalendar::SetHorzDayGap, &YearCalendar::HorzDayGap, 255, 255},
        {"HorzDayGap", &YearCalendar::SetHorzDayGap, &YearCalendar::HorzDayGap, 0, 7},
        {"HorzDayGap", &YearCalendar::SetHorzDayGap, &YearCalendar::HorzDayGap, 256, 7},
        {"VertMonthGap", &YearCalendar::SetVertMonthGap, &YearCalendar::VertMonthGap, 2, 2},
        {"VertMonthGap", &YearCalendar::SetVertMonthGap, &YearCalendar::VertMonthGap, 1, 8},
        {"VertMonthGap", &YearCalendar::SetVertMonthGap, &YearCalendar::VertMonthGap, 0, 8},
        {"HorzMonthGap", &YearCalendar::SetHorzMonthGap, &YearCalendar::HorzMonthGap, 2, 2},
        {"HorzMonthGap", &YearCalendar::SetHorzMonthGap, &YearCalendar::HorzMonthGap, 1, 10},
        {"HorzMonthGap", &YearCalendar::SetHorzMonthGap, &YearCalendar::HorzMonthGap, 300, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " := " << c.Value);
        // Puts back the starting values, since the cases would otherwise build on each other. Its
        // own paints fall outside PaintsFor and aren't counted.
        ApplyAnnualWindowSettings(Calendar);
        const int before = (Calendar.*c.Get)();
        const int paints = PaintsFor([&] { (Calendar.*c.Set)(c.Value); });
        EXPECT_EQ((Calendar.*c.Get)(), c.Stored);
        // A refused value must not paint, while an accepted new one paints exactly once even when
        // it changes the calendar's size.
        EXPECT_EQ(paints, c.Stored != before ? 1 : 0);
    }
}

TEST_F(PropertiesTest, TwoDigitYearsLieInTheNineteenHundreds)
{
    struct Case {
        int32_t Value, Stored;
    };
    // Values below 100 get 1900 added, negative ones included: -5 becomes 1895. 100 is the first
    // value stored as it is.
    const std::vector<Case> cases = {{2, 1902}, {98, 1998}, {99, 1999},  {100, 100},
                                     {0, 1900}, {-5, 1895}, {2025, 2025}};
    for (const Case& c : cases) {
        Calendar.SetYear(c.Value);
        EXPECT_EQ(Calendar.Year(), c.Stored) << "Year := " << c.Value;
    }
}

TEST_F(PropertiesTest, YearIsComparedBeforeTheTwoDigitRule)
{
    Calendar.SetYear(1998);
    EXPECT_EQ(PaintsFor([&] { Calendar.SetYear(1998); }), 0);
    // 98 differs from the stored 1998, so the calendar repaints, although the rule then stores the
    // same year again. Comparing after the rule would make this 0.
    EXPECT_EQ(PaintsFor([&] { Calendar.SetYear(98); }), 1);
    EXPECT_EQ(Calendar.Year(), 1998);
}

TEST_F(PropertiesTest, EveryChangeRepaintsAtOnceAndAnUnchangedValueDoesNot)
{
    struct Change {
        const char* Name;
        std::function<void()> Apply;
    };
    // Border isn't listed, as it waits for the next paint. The changes add up from one entry to
    // the next, so an entry has to differ from what the earlier ones left behind.
    const std::vector<Change> changes = {
        {"Color", [&] { Calendar.SetColor(clSilver); }},
        {"DisplayYear", [&] { Calendar.SetDisplayYear(true); }},
        {"Ctl3D", [&] { Calendar.SetCtl3D(false); }},
        {"MonthColor", [&] { Calendar.SetMonthColor(clTeal); }},
        {"CurMonthColor", [&] { Calendar.SetCurMonthColor(clTeal); }},
        {"CurMonthMode", [&] { Calendar.SetCurMonthMode(mmBackground); }},
        {"SaturdayColor", [&] { Calendar.SetSaturdayColor(clTeal); }},
        {"SundayColor", [&] { Calendar.SetSundayColor(clTeal); }},
        {"WeekColor", [&] { Calendar.SetWeekColor(clTeal); }},
        {"CurDayColor", [&] { Calendar.SetCurDayColor(clTeal); }},
        {"LineColor", [&] { Calendar.SetLineColor(clTeal); }},
        {"Lines", [&] { Calendar.SetLines(false); }},
        {"StartingDay", [&] { Calendar.SetStartingDay(FirstDayOfWeek::Monday); }},
        {"Year", [&] { Calendar.SetYear(2010); }},
        {"Font size", [&] { Calendar.Font().SetSize(12); }},
        {"Font", [&] { Calendar.SetFont(Font("Arial", 9, clBlack)); }},
    };
    for (const Change& change : changes) {
        // The fake canvas measures text without regard to the font, so the font entries keep the
        // width and their paint is still counted.
        EXPECT_EQ(PaintsFor(change.Apply), 1) << change.Name;
        // Applies the same value to the calendar just changed, which must notice that nothing is
        // new.
        EXPECT_EQ(PaintsFor(change.Apply), 0) << change.Name << " again";
    }
}
