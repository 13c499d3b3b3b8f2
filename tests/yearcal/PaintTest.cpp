/*
 * Checks a whole paint by the calls the canvas records: background, border, month frames or
 * separator lines, then text. A test changes a setting, calls Repaint and reads the record by
 * index or by kind, so the order of the calls is part of what is checked. With a border, frame 0
 * is the border and frame n belongs to month n. The expected rectangles come from the 143 x 112
 * month block.
 */
#include "yearcal/YearCalFixture.h"

#include <vector>

using PaintTest = YearCalFixture;

TEST_F(PaintTest, StartsWithTheBackgroundThenTheBorder)
{
    struct Case {
        YearCalBorder Border;
        ColorNumber TopLeft, BottomRight;
    };
    const std::vector<Case> cases = {
        {boSingle, clWindowFrame, clWindowFrame},
        {boRaised, clBtnHighlight, clBtnShadow},
        {boLowered, clBtnShadow, clBtnHighlight},
    };
    for (const Case& c : cases) {
        // SetBorder does not paint by itself, so the Repaint is what makes the new edge colours
        // appear.
        Calendar.SetBorder(c.Border);
        Repaint();
        ASSERT_GE(Surface.Calls.size(), 2u);
        EXPECT_EQ(Surface.Calls[0].What, FakeCanvas::Fill);
        EXPECT_EQ(Surface.Calls[0].Rect, (EdgeRect{0, 0, 426, 448}));
        EXPECT_EQ(Surface.Calls[0].Brush, clWhite);
        EXPECT_EQ(Surface.Calls[1].What, FakeCanvas::Frame);
        EXPECT_EQ(Surface.Calls[1].Rect, (EdgeRect{0, 0, 426, 448}));
        EXPECT_EQ(Surface.Calls[1].TopLeft, c.TopLeft);
        EXPECT_EQ(Surface.Calls[1].BottomRight, c.BottomRight);
    }
    Calendar.SetBorder(boNone);
    Repaint();
    // Without a border the second call is already January's frame, so the rectangle and not the
    // kind tells the two apart.
    EXPECT_EQ(Surface.Calls[1].What, FakeCanvas::Frame);
    EXPECT_NE(Surface.Calls[1].Rect, (EdgeRect{0, 0, 426, 448}));  // the first block's frame
}

TEST_F(PaintTest, BorderChangeWaitsForTheNextPaint)
{
    Surface.Calls.clear();
    Calendar.SetBorder(boRaised);
    EXPECT_TRUE(Surface.Calls.empty());
    EXPECT_EQ(Calendar.Border(), boRaised);
}

TEST_F(PaintTest, ThreeDimensionalFramesSurroundEveryBlock)
{
    Repaint();
    const auto frames = Surface.Of(FakeCanvas::Frame);
    ASSERT_EQ(frames.size(), 1u + 12u);
    // dx = (10 + 7) / 2 = 8, dy = 8 / 2 = 4, x0 = 5, y0 = 4.
    EXPECT_EQ(frames[1].Rect, (EdgeRect{-3, 0, 140, 112}));
    // Neighbouring frames share an edge: January ends at x = 140, where February starts, and -3 +
    // 3 x 143 = 426 is the calendar's right edge.
    EXPECT_EQ(frames[2].Rect, (EdgeRect{140, 0, 283, 112}));
    EXPECT_EQ(frames[8].Rect, (EdgeRect{140, 224, 283, 336}));
    EXPECT_EQ(frames[12].Rect, (EdgeRect{283, 336, 426, 448}));
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].TopLeft, clBtnShadow);
        EXPECT_EQ(frames[i].BottomRight, clBtnHighlight);
    }
    EXPECT_TRUE(Surface.Of(FakeCanvas::Line).empty());
    EXPECT_EQ(Surface.PenColor(), clBtnHighlight);  // what a later XOR box draws with

    // A raised border swaps the two edge colours of the month blocks as well as its own.
    Calendar.SetBorder(boRaised);
    Repaint();
    const auto raised = Surface.Of(FakeCanvas::Frame);
    EXPECT_EQ(raised[5].TopLeft, clBtnHighlight);
    EXPECT_EQ(raised[5].BottomRight, clBtnShadow);
}

TEST_F(PaintTest, WithoutABorderTheOuterEdgesArePaintedOver)
{
    Calendar.SetBorder(boNone);
    Repaint();
    const auto frames = Surface.Of(FakeCanvas::Frame);
    ASSERT_EQ(frames.size(), 12u + 1u);
    EXPECT_EQ(frames.back().Rect, (EdgeRect{0, 0, 426, 448}));
    EXPECT_EQ(frames.back().TopLeft, clWhite);
    EXPECT_EQ(frames.back().BottomRight, clWhite);
    // Before the first month is written.
    const auto& calls = Surface.Calls;
    std::size_t lastFrame = 0;
    // calls.size() stands for no text seen yet. The loop replaces it at the first text and then
    // leaves it alone, while lastFrame keeps moving forward.
    std::size_t firstText = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].What == FakeCanvas::Frame)
            lastFrame = i;
        if (calls[i].What == FakeCanvas::Text && firstText == calls.size())
            firstText = i;
    }
    EXPECT_LT(lastFrame, firstText);
}

TEST_F(PaintTest, BackgroundModeFillsTodaysBlock)
{
    Calendar.SetCurMonthColor(clYellow);
    Calendar.SetCurMonthMode(mmBackground);
    Repaint();
    const auto fills = Surface.Of(FakeCanvas::Fill);
    // The background is the first fill and the month block the second. In 2003 today's month isn't
    // shown, so the background remains the sole fill.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].Rect, (EdgeRect{140, 224, 283, 336}));  // August
    EXPECT_EQ(fills[1].Brush, clYellow);

    Calendar.SetYear(2003);
    Repaint();
    EXPECT_EQ(Surface.Of(FakeCanvas::Fill).size(), 1u);
}

TEST_F(PaintTest, FlatLinesSeparateTheBlocks)
{
    struct Case {
        bool Ctl3D;
        YearCalBorder Border;
        int Columns;
        std::vector<std::pair<Point, Point>> Lines;
    };
    // Vertical at k x MonthWidth - 8 + 5, horizontal at k x MonthHeight - 4 + 4 - 1.
    const std::vector<Case> cases = {
        {false,
         boLowered,
         3,
         {{{140, 1}, {140, 447}},
          {{283, 1}, {283, 447}},
          {{1, 111}, {425, 111}},
          {{1, 223}, {425, 223}},
          {{1, 335}, {425, 335}}}},
        {true,
         boSingle,
         3,
         {{{140, 1}, {140, 447}},
          {{283, 1}, {283, 447}},
          {{1, 111}, {425, 111}},
          {{1, 223}, {425, 223}},
          {{1, 335}, {425, 335}}}},
        {false,
         boLowered,
         6,
         {{{140, 1}, {140, 223}},
          {{283, 1}, {283, 223}},
          {{426, 1}, {426, 223}},
          {{569, 1}, {569, 223}},
          {{712, 1}, {712, 223}},
          {{1, 111}, {854, 111}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Columns << " columns, 3-D " << c.Ctl3D);
        Calendar.SetCtl3D(c.Ctl3D);
        Calendar.SetBorder(c.Border);
        Calendar.SetNumColumns(c.Columns);
        Repaint();
        const auto lines = Surface.Of(FakeCanvas::Line);
        // There are columns - 1 vertical and rows - 1 horizontal lines: three columns give 2 + 3 =
        // 5, six columns with two rows give 5 + 1 = 6.
        ASSERT_EQ(lines.size(), c.Lines.size());
        // Vertical lines come first, from left to right, then the horizontal ones from the top.
        // They keep one pixel inside the border: 1 to 447 in a height of 448.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].From, c.Lines[i].first);
            EXPECT_EQ(lines[i].To, c.Lines[i].second);
            EXPECT_EQ(lines[i].Pen, clBlack);
        }
        EXPECT_EQ(Surface.Of(FakeCanvas::Frame).size(), 1u);  // the border alone
    }

    // The flat look carries over from the last case. One column has no vertical lines, and its
    // twelve rows need 11 horizontal ones.
    Calendar.SetNumColumns(1);
    Repaint();
    const auto single = Surface.Of(FakeCanvas::Line);
    ASSERT_EQ(single.size(), 11u);
    for (const FakeCanvas::Call& line : single)
        EXPECT_EQ(line.From.X, 1);
}

TEST_F(PaintTest, NoSeparatorsWithoutLines)
{
    // The setting covers the 3-D block frames as well, so the one frame left is the border.
    Calendar.SetLines(false);
    Repaint();
    EXPECT_TRUE(Surface.Of(FakeCanvas::Line).empty());
    EXPECT_EQ(Surface.Of(FakeCanvas::Frame).size(), 1u);
}

TEST_F(PaintTest, EveryPaintReadsTodayAgain)
{
    EXPECT_EQ(Calendar.TodayMonth(), 8);
    // The date moves on without a property being touched, so just a fresh read of the clock during
    // Paint can change the Today values.
    SetClock([] { return MakeDate(2003, 1, 2); });
    Calendar.Paint();
    EXPECT_EQ(Calendar.TodayYear(), 2003);
    EXPECT_EQ(Calendar.TodayMonth(), 1);
    EXPECT_EQ(Calendar.TodayDay(), 2);
}

TEST_F(PaintTest, TheCanvasFontStartsAsACopyOfTheControlsFont)
{
    Calendar.Font().SetName("Verdana");
    EXPECT_EQ(Surface.Font().Name(), "Verdana");
    // A name set on the control reaches the canvas, but one set on the canvas doesn't come back.
    Surface.Font().SetName("Other");
    EXPECT_EQ(Calendar.Font().Name(), "Verdana");
}
