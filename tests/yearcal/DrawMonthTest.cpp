/*
 * Checks where, in which colours and in which style the year calendar writes the texts of its
 * month blocks, by reading back the calls recorded on the fixture's canvas. Each test changes
 * settings on Calendar, draws, and then searches Surface for the texts. Tests of one block go
 * through DrawAlone; those that need all twelve paint the whole year. The expected positions rest
 * on the fixture's layout, with characters 6 wide and 20 August 2002 as today.
 */
#include "yearcal/YearCalFixture.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// Colours that tell each kind of day apart.
constexpr ColorNumber PlainDay = clPurple;
constexpr ColorNumber Saturday = clGreen;
// Unlike PlainDay and Saturday, this colour and TodayMark are not set in SetUp: they must match
// what the fixture's calendar already uses.
constexpr ColorNumber Sunday = clRed;
constexpr ColorNumber TodayMark = clBlue;

// Looks at the first character only, which is enough to tell day numbers from titles and letters.
// The cast matters because isdigit is undefined for negative char values.
bool IsNumber(const std::string& text)
{
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
}

}  // namespace

class DrawMonthTest : public YearCalFixture {
protected:
    void SetUp() override
    {
        YearCalFixture::SetUp();
        Calendar.Font().SetColor(PlainDay);
        Calendar.SetSaturdayColor(Saturday);
    }

    // Draws one block alone, with the metrics of a paint just done.
    void DrawAlone(int m)
    {
        Calendar.Paint();
        // Drops the records of the full paint; otherwise the other months' texts would be found
        // too, and a day number would no longer turn up just once.
        Surface.Calls.clear();
        const Point origin = Calendar.MonthOrigin(m);
        Calendar.DrawMonth(m, origin.X, origin.Y);
    }

    // A year written in the title row would count as a number too, so this equals the days of the
    // month only while the year is not displayed.
    std::vector<FakeCanvas::Call> Numbers() const
    {
        std::vector<FakeCanvas::Call> found;
        for (const FakeCanvas::Call& call : Surface.Of(FakeCanvas::Text))
            if (IsNumber(call.Written))
                found.push_back(call);
        return found;
    }
};

TEST_F(DrawMonthTest, DayNumbersSitInTheirColumnsAndRowsInTheirColours)
{
    struct Case {
        int Month;
        FirstDayOfWeek Start;
        int Day;
        Point At;
        ColorNumber Color;
    };
    // August 2002 starts on a Thursday, September 2002 on a Sunday; August's
    // block is at (148, 228), September's at (291, 228); a day column is 19
    // wide, numbers start 26 below the block and rows are 13 apart.
    const std::vector<Case> cases = {
        {8, FirstDayOfWeek::Sunday, 1, {230, 254}, PlainDay},
        {8, FirstDayOfWeek::Sunday, 3, {268, 254}, Saturday},
        {8, FirstDayOfWeek::Sunday, 4, {154, 267}, Sunday},
        {8, FirstDayOfWeek::Sunday, 20, {186, 293}, TodayMark},
        {8, FirstDayOfWeek::Sunday, 31, {262, 306}, Saturday},
        {8, FirstDayOfWeek::Monday, 1, {211, 254}, PlainDay},
        {8, FirstDayOfWeek::Monday, 3, {249, 254}, Saturday},
        {8, FirstDayOfWeek::Monday, 4, {268, 254}, Sunday},
        {8, FirstDayOfWeek::Monday, 5, {154, 267}, PlainDay},
        {8, FirstDayOfWeek::Monday, 20, {167, 293}, TodayMark},
        {8, FirstDayOfWeek::Monday, 31, {243, 306}, Saturday},
        {9, FirstDayOfWeek::Sunday, 1, {297, 254}, Sunday},
        {9, FirstDayOfWeek::Sunday, 7, {411, 254}, Saturday},
        {9, FirstDayOfWeek::Sunday, 30, {310, 306}, PlainDay},
        {9, FirstDayOfWeek::Monday, 1, {411, 254}, Sunday},
        {9, FirstDayOfWeek::Monday, 2, {297, 267}, PlainDay},
        {9, FirstDayOfWeek::Monday, 7, {392, 267}, Saturday},
        {9, FirstDayOfWeek::Monday, 30, {291, 319}, PlainDay},  // a sixth row
    };
    // Numbers are right-aligned, so two digits start 6 further left. 20 August from Sunday: 4
    // blank cells plus 19 days is cell 23, so row 3, column 2; x is 154 + 2 * 19 - 6 = 186 and y
    // is 254 + 3 * 13 = 293.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.Month << " day " << c.Day
                                        << (c.Start == FirstDayOfWeek::Sunday ? " from Sunday" : " from Monday"));
        Calendar.SetStartingDay(c.Start);
        DrawAlone(c.Month);
        const auto drawn = Surface.TextsWriting(std::to_string(c.Day));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].From, c.At);
        EXPECT_EQ(drawn[0].FontColor, c.Color);
        EXPECT_EQ(drawn[0].Brush, clWhite);
        // Catches missing days and stray ones from neighbouring months: 31 numbers for August, 30
        // for September.
        EXPECT_EQ(Numbers().size(), static_cast<std::size_t>(MonthDays(2002, c.Month)));
    }
}

TEST_F(DrawMonthTest, LettersFollowTheStartingDay)
{
    for (const auto& [start, letters] :
         {std::pair{FirstDayOfWeek::Sunday, "SMTWTFS"}, std::pair{FirstDayOfWeek::Monday, "MTWTFSS"}}) {
        Calendar.SetStartingDay(start);
        DrawAlone(8);
        std::string seen;
        for (const FakeCanvas::Call& call : Surface.Of(FakeCanvas::Text)) {
            // The letters stand one row of 13 below the title at 228, and the numbers start at
            // 254, so this height picks out the letters alone.
            if (call.From.Y != 241)
                continue;
            // The letters gathered so far give the column, so they must be drawn from left to
            // right: the third is expected at 154 + 19 * 2 = 192.
            EXPECT_EQ(call.From.X, 154 + 19 * static_cast<int>(seen.size()));
            EXPECT_EQ(call.FontColor, RGBColor(128, 0, 0));
            seen += call.Written;
        }
        EXPECT_EQ(seen, letters);
    }
}

TEST_F(DrawMonthTest, BoldFontMakesTitlesBoldAndLeavesLettersAndNumbersPlain)
{
    Calendar.Font().SetStyle(FontStyle::Bold);
    Repaint();
    int titles = 0;
    for (const FakeCanvas::Call& call : Surface.Of(FakeCanvas::Text)) {
        // Weekday letters have one character and day numbers at most two digits, while even the
        // shortest month name, "May", has three.
        const bool title = call.Written.size() > 2 && !IsNumber(call.Written);
        titles += title;
        EXPECT_EQ(call.Style.Has(FontStyle::Bold), title) << call.Written;
    }
    EXPECT_EQ(titles, 12);
}

TEST_F(DrawMonthTest, TitleIsCentredAndMarksTodaysMonthInTheForeground)
{
    DrawAlone(8);
    auto title = Surface.TextsWriting("August");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].From, (Point{193, 228}));  // 148 + (126 - 36) / 2
    EXPECT_EQ(title[0].FontColor, RGBColor(0, 0, 255));

    DrawAlone(9);
    title = Surface.TextsWriting("September");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].From, (Point{291 + (126 - 54) / 2, 228}));
    EXPECT_EQ(title[0].FontColor, RGBColor(0, 0, 128));

    // Today's month of another year is an ordinary month.
    Calendar.SetYear(2003);
    DrawAlone(8);
    EXPECT_EQ(Surface.TextsWriting("August").at(0).FontColor, RGBColor(0, 0, 128));
}

TEST_F(DrawMonthTest, BackgroundModeWritesTodaysMonthOnItsOwnColour)
{
    Calendar.SetCurMonthColor(clYellow);
    Calendar.SetCurMonthMode(mmBackground);
    for (const auto& [month, background] : {std::pair{8, clYellow}, std::pair{9, clWhite}}) {
        DrawAlone(month);
        const auto texts = Surface.Of(FakeCanvas::Text);
        // One title, seven weekday letters and the day numbers: 39 texts for August, 38 for
        // September, which keeps its white ground as the counter-case.
        ASSERT_EQ(texts.size(), 1 + 7 + static_cast<std::size_t>(MonthDays(2002, month)));
        for (const FakeCanvas::Call& call : texts)
            EXPECT_EQ(call.Brush, background) << "month " << month << " text " << call.Written;
        // Relies on the title being the first text drawn in a block.
        EXPECT_EQ(texts[0].FontColor, RGBColor(0, 0, 128));  // the title keeps MonthColor
    }
}

TEST_F(DrawMonthTest, DisplayYearPutsTheYearRightAndTheTitleLeftInEveryBlock)
{
    Calendar.SetDisplayYear(true);
    Surface.Calls.clear();
    Calendar.Paint();
    const auto years = Surface.TextsWriting("2002");
    ASSERT_EQ(years.size(), 12u);
    for (int m = 1; m <= 12; ++m) {
        const Point origin = Calendar.MonthOrigin(m);
        const auto title = Surface.TextsWriting(CurrentLocale().MonthNames[m - 1]);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].From, origin);
        // Pairs years with months by drawing order, so the blocks must be painted from January to
        // December. The year ends at the block's right edge: for August, x is 148 + 126 - 24 =
        // 250.
        EXPECT_EQ(years[m - 1].From, (Point{origin.X + 126 - 24, origin.Y}));
    }
}
