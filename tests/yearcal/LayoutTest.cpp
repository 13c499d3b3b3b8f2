/*
 * Checks the pixel sizes the calendar works out from its font, columns and gaps, and how it passes
 * them to its host. The fake canvas has a fixed 6 x 13 digit, which makes the sizes exact. Setters
 * lay the calendar out at once, so the tests read sizes back without a Paint of their own.
 */
#include "yearcal/YearCalFixture.h"

#include <vector>

using LayoutTest = YearCalFixture;

TEST_F(LayoutTest, AnnualWindowMetricsMatchTheWorkedExample)
{
    EXPECT_EQ(Calendar.DigitWidth(), 6);
    EXPECT_EQ(Calendar.DigitHeight(), 13);
    // 7 x (12 + 7) + 10 = 143. Three such months, less 8 at the right and plus 5 at the left, give
    // the width 426.
    EXPECT_EQ(Calendar.MonthWidth(), 143);
    EXPECT_EQ(Calendar.MonthHeight(), 112);
    EXPECT_EQ(Calendar.Width(), 426);
    EXPECT_EQ(Calendar.Height(), 448);
    EXPECT_EQ(Calendar.MonthOrigin(1), (Point{5, 4}));
    // August has index 7, so with three columns it lies in row 2, column 1, counting from 0: x = 5
    // + 143, y = 4 + 2 x 112.
    EXPECT_EQ(Calendar.MonthOrigin(8), (Point{148, 228}));
    EXPECT_EQ(Calendar.MonthOrigin(12), (Point{291, 340}));
}

TEST_F(LayoutTest, SizeFollowsColumnsAndGaps)
{
    struct Case {
        int Columns, HorzDayGap, VertDayGap, HorzMonthGap, VertMonthGap;
        int Width, Height;
        Point August;
    };
    // Worked by hand: col = 12 + HorzDayGap, MonthWidth = 7 col + HorzMonthGap,
    // MonthHeight = 8 (13 + VertDayGap) + VertMonthGap.
    const std::vector<Case> cases = {
        {1, 7, 0, 10, 8, 140, 1344, {5, 788}},
        {2, 7, 0, 10, 8, 283, 672, {148, 340}},
        {4, 8, 0, 10, 8, 596, 336, {455, 116}},
        {6, 7, 0, 10, 8, 855, 224, {148, 116}},
        // col 13, MonthWidth 111, MonthHeight 8 x 15 + 20 = 140; height
        // 4 x 140 - 20 + 20 - 2, width 3 x 111 - 10 + 10.
        {3, 1, 2, 20, 20, 333, 558, {121, 290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Columns << " columns, day gaps " << c.HorzDayGap << "/" << c.VertDayGap);
        std::vector<std::pair<int, int>> resizes;
        // The handler captures a vector that lives for one pass, so a new handler is assigned
        // before the setters run.
        Calendar.OnResize = [&](int width, int height) { resizes.emplace_back(width, height); };
        Calendar.SetNumColumns(c.Columns);
        Calendar.SetHorzDayGap(c.HorzDayGap);
        Calendar.SetVertDayGap(c.VertDayGap);
        Calendar.SetHorzMonthGap(c.HorzMonthGap);
        Calendar.SetVertMonthGap(c.VertMonthGap);
        EXPECT_EQ(Calendar.Width(), c.Width);
        EXPECT_EQ(Calendar.Height(), c.Height);
        EXPECT_EQ(Calendar.MonthOrigin(8), c.August);
        ASSERT_FALSE(resizes.empty());
        // The setters run one by one and can report sizes in between, so just the last report has
        // to match.
        EXPECT_EQ(resizes.back(), std::make_pair(c.Width, c.Height));
        ApplyAnnualWindowSettings(Calendar);
    }
}

TEST_F(LayoutTest, TheHostHearsOfANewSizeBeforeAnythingIsDrawnAtIt)
{
    std::size_t callsWhenResized = 0;
    Calendar.OnResize = [&](int, int) { callsWhenResized = Surface.Calls.size(); };
    Surface.Calls.clear();
    Calendar.SetNumColumns(4);
    EXPECT_EQ(callsWhenResized, 0u);
    ASSERT_FALSE(Surface.Calls.empty());
    EXPECT_EQ(Surface.Calls.front().What, FakeCanvas::Fill);
    EXPECT_EQ(Surface.Calls.front().Rect, (EdgeRect{0, 0, Calendar.Width(), Calendar.Height()}));
}

TEST(YearCalBeforeAnyPaint, StartsAtOneHundredSquare)
{
    YearCalendar calendar;
    EXPECT_EQ(calendar.Width(), 100);
    EXPECT_EQ(calendar.Height(), 100);
}
