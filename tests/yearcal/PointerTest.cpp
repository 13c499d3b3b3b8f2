/*
 * Checks how points become dates and how mouse events turn into handler calls and an XOR box. The
 * first tests call DateAtPoint and ToggleHighlight directly; the event tests call MouseDown,
 * Click, MouseUp and DblClick in the window system's order. State passes through SelectedDate,
 * which a press sets and later events report, and through the recorded canvas calls, from which
 * the tests tell whether a box is up.
 */
#include "yearcal/YearCalFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pads the year to four digits, so year 100 reads 0100-01-01. Ten characters and the closing zero
// fit the 16 of the buffer.
std::string Iso(DateTime date)
{
    const YearMonthDay ymd = BreakDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.Year, ymd.Month, ymd.Day);
    return text;
}

}  // namespace

using DateAtPointTest = YearCalFixture;

TEST_F(DateAtPointTest, PointsGiveTheDatesUnderThem)
{
    struct Case {
        FirstDayOfWeek Start;
        int X, Y;
        const char* Date;
    };
    // The first case, worked through: August starts at (148, 228), so the point lies in column 52
    // / 19 = 2 and row 72 / 13 = 5. Rows 0 and 1 hold the title and the letters, which leaves week
    // 3. 1 August 2002 is a Thursday, column 4, so the day is 3 x 7 + 2 - 4 + 1 = 20. With Monday
    // first the 1st moves to column 3 and the day is 21.
    const std::vector<Case> cases = {
        {FirstDayOfWeek::Sunday, 200, 300, "2002-08-20"},  // the worked example
        {FirstDayOfWeek::Monday, 200, 300, "2002-08-21"},
        {FirstDayOfWeek::Sunday, 154, 230, "2002-08-01"},  // August's title row, column 1: before the 1st
        {FirstDayOfWeek::Sunday, 230, 245, "2002-08-01"},  // letter row, Thursday's column
        {FirstDayOfWeek::Sunday, 270, 245, "2002-08-03"},  // letter row, Saturday's column
        {FirstDayOfWeek::Sunday, 200, 330, "2002-08-31"},  // below the last row
        {FirstDayOfWeek::Sunday, 6, 30, "2002-01-01"},     // January's title
        {FirstDayOfWeek::Sunday, 420, 440, "2002-12-31"},  // the bottom-right corner
        {FirstDayOfWeek::Sunday, 0, 0, "2002-01-01"},
        {FirstDayOfWeek::Sunday, -50, -50, "2002-01-01"},    // outside, above and left
        {FirstDayOfWeek::Sunday, 5000, 5000, "2002-12-28"},  // outside, below and right: December
        {FirstDayOfWeek::Monday, 297, 319, "2002-09-30"},    // September's sixth row
    };
    for (const Case& c : cases) {
        Calendar.SetStartingDay(c.Start);
        Calendar.DateAtPoint(c.X, c.Y);
        EXPECT_EQ(Iso(Calendar.SelectedDate()), c.Date) << "at " << c.X << ", " << c.Y;
    }
}

TEST_F(DateAtPointTest, EveryPointGivesADateOfTheYear)
{
    for (const int year : {100, 2002, 2004, 9999}) {
        Calendar.SetYear(year);
        for (const int columns : {1, 3, 6}) {
            Calendar.SetNumColumns(columns);
            // The grid reaches 20 pixels past the edges. Its step of 3 is smaller than a 19 x 13
            // day cell, so no cell is skipped.
            for (int y = -20; y < Calendar.Height() + 20; y += 3) {
                for (int x = -20; x < Calendar.Width() + 20; x += 3) {
                    Calendar.DateAtPoint(x, y);
                    ASSERT_EQ(BreakDate(Calendar.SelectedDate()).Year, year) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(DateAtPointTest, CornersOfTheEarliestAndLastYears)
{
    Calendar.SetYear(100);  // the earliest the two-digit rule lets through
    Calendar.DateAtPoint(0, 0);
    EXPECT_EQ(Iso(Calendar.SelectedDate()), "0100-01-01");
    Calendar.SetYear(9999);
    Calendar.DateAtPoint(Calendar.Width() - 1, Calendar.Height() - 1);
    EXPECT_EQ(Iso(Calendar.SelectedDate()), "9999-12-31");
}

using ToggleHighlightTest = YearCalFixture;

TEST_F(ToggleHighlightTest, XorBoxAroundTheSelectedNumber)
{
    struct Case {
        int X, Y;
        std::array<Point, 4> Box;
    };
    // A two-digit number starts at its cell's corner: 148 + 2 x 19 = 186 and 228 + 5 x 13 = 293. A
    // single digit moves right by one digit width, to 192.
    const std::vector<Case> cases = {
        // 20 is drawn at (186, 293): the box spans x 184..199, y 293..305.
        {200, 300, {Point{184, 293}, Point{199, 293}, Point{199, 305}, Point{184, 305}}},
        // 6 August is drawn at (192, 267): one digit, so the box starts later.
        {200, 270, {Point{189, 267}, Point{199, 267}, Point{199, 279}, Point{189, 279}}},
    };
    for (const Case& c : cases) {
        Calendar.DateAtPoint(c.X, c.Y);
        Surface.Calls.clear();
        Calendar.ToggleHighlight();
        const auto boxes = Surface.Of(FakeCanvas::Shape);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Corners, c.Box);
        EXPECT_EQ(boxes[0].Mode, pmXor);
        EXPECT_EQ(boxes[0].Pen, clBtnHighlight);  // left by the last block frame
        EXPECT_EQ(boxes[0].Brush, clWhite);
        // The pen has to be back in copy mode; left in XOR mode, later frames and lines would
        // combine with the pixels under them.
        EXPECT_EQ(Surface.PenMode(), pmCopy);
    }
}

TEST_F(ToggleHighlightTest, NothingForADateOfAnotherYear)
{
    Surface.Calls.clear();
    Calendar.ToggleHighlight();  // SelectedDate is still 0, in 1899
    EXPECT_TRUE(Surface.Of(FakeCanvas::Shape).empty());
    EXPECT_EQ(Surface.PenMode(), pmCopy);
}

// The order the window system calls the control in, and the events heard.
class PointerEventsTest : public YearCalFixture {
protected:
    std::vector<std::string> Heard;

    // The handlers call Box while they run, so an entry tells whether the box was up at that
    // moment. A test with a handler of its own assigns it after this call, which would otherwise
    // replace it.
    void Listen()
    {
        Calendar.OnMouseDown = [this](YearCalendar& sender, MouseButton button, ShiftState shift, int, int,
                                      DateTime date) {
            EXPECT_EQ(&sender, &Calendar);
            Heard.push_back(std::string("down") + (button == MouseButton::Right ? " right" : "") +
                            (shift.Has(ShiftFlag::Double) ? " double" : "") + " " + Iso(date) + Box());
        };
        Calendar.OnMouseUp = [this](YearCalendar&, MouseButton, ShiftState, int, int, DateTime date) {
            Heard.push_back("up " + Iso(date) + Box());
        };
        Calendar.OnClick = [this](YearCalendar&, DateTime date) { Heard.push_back("click " + Iso(date) + Box()); };
        Calendar.OnDblClick = [this](YearCalendar&, DateTime date) {
            Heard.push_back("dblclick " + Iso(date) + Box());
        };
    }

    // Whether an XOR box is up: each toggle since the last paint flips it.
    std::string Box() const
    {
        std::size_t toggles = 0;
        for (const FakeCanvas::Call& call : Surface.Calls) {
            // A fill of the whole calendar starts a paint and wipes the box, so the count restarts
            // there. The fill of a month block has another rectangle and doesn't reset it.
            if (call.What == FakeCanvas::Fill && call.Rect == EdgeRect{0, 0, Calendar.Width(), Calendar.Height()})
                toggles = 0;
            if (call.What == FakeCanvas::Shape && call.Mode == pmXor)
                ++toggles;
        }
        return toggles % 2 == 1 ? " [box]" : "";
    }

    void Press(int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = ShiftFlag::Left)
    {
        Calendar.MouseDown(button, shift, x, y);
    }
    void Release(int x, int y, MouseButton button = MouseButton::Left) { Calendar.MouseUp(button, {}, x, y); }
};

TEST_F(PointerEventsTest, AClickReportsThePressedDateThreeTimes)
{
    Listen();
    // The press selects the date and puts up the box before its handler runs, the click finds it
    // still up, and the release takes it down before reporting.
    Press(200, 300);
    Calendar.Click();
    Release(200, 300);
    EXPECT_EQ(Heard, (std::vector<std::string>{"down 2002-08-20 [box]", "click 2002-08-20 [box]", "up 2002-08-20"}));
}

TEST_F(PointerEventsTest, ADoubleClickCarriesTheDateOfThePressBeforeIt)
{
    Listen();
    Press(200, 300);
    Calendar.Click();
    Release(200, 300);
    // DblClick arrives before the second press, so it still reports the 20th. That press, at x =
    // 220, lies in column 72 / 19 = 3 and selects the 21st.
    Calendar.DblClick();
    Press(220, 300, MouseButton::Left, ShiftState(ShiftFlag::Left).With(ShiftFlag::Double));  // 21 August
    Release(220, 300);
    EXPECT_EQ(Heard,
              (std::vector<std::string>{"down 2002-08-20 [box]", "click 2002-08-20 [box]", "up 2002-08-20",
                                        "dblclick 2002-08-20", "down double 2002-08-21 [box]", "up 2002-08-21"}));
}

TEST_F(PointerEventsTest, RightButtonSelectsButDrawsNoBox)
{
    Listen();
    Surface.Calls.clear();
    Press(200, 300, MouseButton::Right, ShiftFlag::Right);
    Release(200, 300, MouseButton::Right);
    EXPECT_EQ(Heard, (std::vector<std::string>{"down right 2002-08-20", "up 2002-08-20"}));
    EXPECT_TRUE(Surface.Of(FakeCanvas::Shape).empty());
}

TEST_F(PointerEventsTest, OnlyMouseUpAssignedMakesNoHitTest)
{
    // With none of the other three handlers assigned, the press skips the hit test. The release
    // then reports the starting value 0, which is 30 December 1899.
    Calendar.OnMouseUp = [this](YearCalendar&, MouseButton, ShiftState, int, int, DateTime date) {
        Heard.push_back("up " + Iso(date));
    };
    Surface.Calls.clear();
    Press(200, 300);
    Release(200, 300);
    EXPECT_EQ(Heard, (std::vector<std::string>{"up 1899-12-30"}));
    EXPECT_TRUE(Surface.Of(FakeCanvas::Shape).empty());
}

TEST_F(PointerEventsTest, NothingAssignedDrawsNothing)
{
    Surface.Calls.clear();
    Press(200, 300);
    Calendar.Click();
    Release(200, 300);
    EXPECT_TRUE(Surface.Calls.empty());
    EXPECT_EQ(Calendar.SelectedDate(), 0);
}

TEST_F(PointerEventsTest, APaintInTheClickHandlerLeavesTheReleasesBoxStanding)
{
    Listen();
    // SetColor repaints, which wipes the box. The release toggles all the same, so its XOR draws a
    // box where none was left.
    Calendar.OnClick = [this](YearCalendar&, DateTime) { Calendar.SetColor(clSilver); };
    Press(200, 300);
    Calendar.Click();
    Release(200, 300);
    EXPECT_EQ(Heard.back(), "up 2002-08-20 [box]");
}

TEST_F(PointerEventsTest, ChangingTheYearInTheClickHandlerLeavesNoStrayBox)
{
    Listen();
    // This repaints too, but the selected date is still in 2002, so ToggleHighlight does nothing
    // on release and the toggles since the paint stay at zero.
    Calendar.OnClick = [this](YearCalendar&, DateTime) { Calendar.SetYear(2003); };
    Press(200, 300);
    Calendar.Click();
    Release(200, 300);
    EXPECT_EQ(Heard.back(), "up 2002-08-20");
}
