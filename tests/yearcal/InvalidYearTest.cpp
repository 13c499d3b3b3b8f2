/*
 * Checks a calendar whose year lies outside the range of dates, through what it paints, returns
 * and reports. The paint tests set such a year, repaint and count the recorded calls, so they rely
 * on the record holding one paint. The pointer test first selects a real date, so that a changed
 * selection would show.
 */
#include "yearcal/YearCalFixture.h"

#include <cctype>
#include <climits>
#include <string>

// Years without dates (outside 1..9999): the blocks keep their frames,
// titles and letters, show no numbers, and presses report nothing.
class InvalidYearTest : public YearCalFixture {
protected:
    int NumbersWritten() const
    {
        int numbers = 0;
        // Looks at the first character, so a day such as "20" counts once; a displayed year would
        // count too. The cast is needed because isdigit is undefined for negative char values.
        for (const FakeCanvas::Call& call : Surface.Of(FakeCanvas::Text))
            numbers += std::isdigit(static_cast<unsigned char>(call.Written[0])) != 0;
        return numbers;
    }
};

TEST_F(InvalidYearTest, BlocksShowTitlesAndLettersButNoNumbers)
{
    // -1900 is below 100, so it gets 1900 added and becomes year 0, just under the valid range.
    for (const int32_t year : {10000, -1900, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(testing::Message() << "Year := " << year);
        Calendar.SetYear(year);
        EXPECT_FALSE(Calendar.YearHasDates());
        Repaint();
        EXPECT_EQ(Calendar.Width(), 426);
        EXPECT_EQ(Calendar.Height(), 448);
        EXPECT_EQ(Surface.Of(FakeCanvas::Frame).size(), 13u);
        EXPECT_EQ(Surface.Of(FakeCanvas::Text).size(), 12u * (1 + 7));
        EXPECT_EQ(NumbersWritten(), 0);
        EXPECT_EQ(Surface.TextsWriting("August").size(), 1u);
    }
    Calendar.SetYear(2002);
    Repaint();
    EXPECT_EQ(NumbersWritten(), 365);
}

TEST_F(InvalidYearTest, DisplayYearStillNamesTheYear)
{
    Calendar.SetDisplayYear(true);
    Calendar.SetYear(12345);
    Repaint();
    const auto years = Surface.TextsWriting("12345");
    ASSERT_EQ(years.size(), 12u);
    // Right-aligned to the last day column: seven 19-pixel columns less the 7-pixel gap are 126,
    // and five characters take 30, so x is 101.
    EXPECT_EQ(years[0].From, (Point{5 + 126 - 30, 4}));
}

TEST_F(InvalidYearTest, PressesReportNothingAndDrawNothing)
{
    int events = 0;
    Calendar.OnMouseDown = [&](YearCalendar&, MouseButton, ShiftState, int, int, DateTime) { ++events; };
    Calendar.OnMouseUp = [&](YearCalendar&, MouseButton, ShiftState, int, int, DateTime) { ++events; };
    Calendar.OnClick = [&](YearCalendar&, DateTime) { ++events; };
    Calendar.OnDblClick = [&](YearCalendar&, DateTime) { ++events; };
    Calendar.DateAtPoint(200, 300);
    const DateTime before = Calendar.SelectedDate();

    Calendar.SetYear(10000);
    Surface.Calls.clear();
    Calendar.MouseDown(MouseButton::Left, ShiftFlag::Left, 200, 300);
    Calendar.Click();
    Calendar.MouseUp(MouseButton::Left, {}, 200, 300);
    Calendar.DblClick();
    Calendar.DateAtPoint(10, 10);
    Calendar.ToggleHighlight();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Surface.Calls.empty());
    EXPECT_EQ(Calendar.SelectedDate(), before);
}
