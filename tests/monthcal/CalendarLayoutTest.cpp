/*
 * Pins the pixel places and the look of the calendar's panels, cells, buttons and date label, and
 * how options, fonts, glyphs, size and border change them. Tests that depend on a month first call
 * ShowMonth, which also brings the calendar to 250 x 181, then change one thing through a setter
 * and read the bounds back. Panel bounds count from the calendar's client area, cell bounds from
 * the body panel, and button and label places from the header or footer that holds them. A part
 * that is switched off keeps its object and is moved to a far negative coordinate, so its place
 * can still be checked.
 */
#include "CalendarFixture.h"

namespace {

using Layout = CalendarTest;

// The last two numbers are width and height, not right and bottom, so a part's right edge is left
// plus width.
Rect At(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

// ShowMonth is not called here, so the checks see the calendar as it was built: 230 high, not the
// 181 of the tests that show a month.
TEST_F(Layout, NewCalendarHasItsDesignSizeFrameAndParts)
{
    EXPECT_EQ(Calendar->BoundsRect(), At(0, 0, 250, 230));
    EXPECT_EQ(Calendar->BorderWidth(), 1);
    EXPECT_EQ(Calendar->BevelOuter(), BevelCut::Lowered);
    EXPECT_EQ(Calendar->BevelInner(), BevelCut::None);
    EXPECT_EQ(Calendar->Caption(), "");
    // Compares the whole default option set as one number, so a default that is switched on or off
    // fails here even if no other test looks at it.
    EXPECT_EQ(Calendar->Options().Bits(), 0x7FF92u);
    EXPECT_EQ(Calendar->HeaderPanel().GetFont().Style(), FontStyles(FontStyle::Bold));
    EXPECT_EQ(Calendar->DateLabelFont().Style(), FontStyles(FontStyle::Bold));
    EXPECT_FALSE(Calendar->BtnClear().Visible());
    EXPECT_TRUE(Calendar->BtnClear().Flat());
    for (CalendarButton* button : {&Calendar->BtnYearPlus(), &Calendar->BtnMonthMinus(), &Calendar->BtnToday()}) {
        EXPECT_EQ(button->Width(), 23);
        EXPECT_EQ(button->Height(), 22);
        EXPECT_EQ(button->Top(), 2);
        EXPECT_TRUE(button->Flat());
    }
    EXPECT_EQ(Calendar->Cell(0, 0).Color(), 0xFF8000);
    EXPECT_EQ(Calendar->Cell(0, 4).Color(), 0xFF8000);
    EXPECT_EQ(Calendar->Cell(3, 0).Color(), 0xFF8000);
    EXPECT_EQ(Calendar->Cell(3, 4).Color(), clYellow);
    EXPECT_EQ(Calendar->Cell(3, 4).BevelOuter(), BevelCut::Raised);
    // The displayed date is today and nothing is selected.
    EXPECT_EQ(Calendar->GetDate(), MakeDate(2002, 12, 14));
    EXPECT_EQ(Calendar->SelectionStart(), 0);
    EXPECT_EQ(Calendar->SelectionEnd(), 0);
}

TEST_F(Layout, MainWindowSizeGivesTheWorkedPlaces)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday, 14);
    // The content starts 2 pixels in on each side: 250 - 4 = 246 wide and 181 - 4 = 177 high.
    // Header and footer take 26 each, which leaves 177 - 52 = 125 for the body.
    EXPECT_EQ(Calendar->ContentRect(), At(2, 2, 246, 177));
    EXPECT_EQ(Calendar->HeaderPanel().BoundsRect(), At(2, 2, 246, 26));
    EXPECT_EQ(Calendar->FooterPanel().BoundsRect(), At(2, 153, 246, 26));
    EXPECT_EQ(Calendar->BodyPanel().BoundsRect(), At(2, 28, 246, 125));
    // Eight columns share 246 pixels and seven rows share 125: 246 / 8 = 30 and 125 / 7 = 17, each
    // with 6 left over. Half of the remainder becomes the offset, so the grid starts at (3, 3).
    EXPECT_EQ(Calendar->Cell(0, 0).BoundsRect(), At(3, 3, 30, 17));
    // DayCell counts days only, while Cell also counts the day-name row and the week column.
    // DayCell(0, 0) therefore lies one cell in from the corner, at 3 + 30 and 3 + 17; DayCell(5,
    // 6) is at 3 + 7 * 30 = 213 and 3 + 6 * 17 = 105.
    EXPECT_EQ(Calendar->DayCell(0, 0).BoundsRect(), At(33, 20, 30, 17));
    EXPECT_EQ(Calendar->DayCell(5, 6).BoundsRect(), At(213, 105, 30, 17));
    // Buttons are 23 wide and stand 3 from the panel's edge, so the outer right one starts at 246
    // - 3 - 23 = 220. The inner one is 25 further in, at 195; on the left the same steps give 3
    // and 28.
    EXPECT_EQ(Calendar->BtnYearPlus().Left(), 220);
    EXPECT_EQ(Calendar->BtnMonthPlus().Left(), 195);
    EXPECT_EQ(Calendar->BtnYearMinus().Left(), 3);
    EXPECT_EQ(Calendar->BtnMonthMinus().Left(), 28);
    EXPECT_EQ(Calendar->BtnToday().Left(), 220);
    // The clear button is off by default and parked at -100.
    EXPECT_EQ(Calendar->BtnClear().Left(), -100);
    // The date label, 13 pixels high, sits in the middle of the footer.
    EXPECT_EQ(Calendar->DateLabel().Left(), 3);
    // (26 - 13) / 2 is 6 in whole pixels.
    EXPECT_EQ(Calendar->DateLabel().Top(), 6);
    EXPECT_EQ(Calendar->DateLabel().Caption(), "14.12.2002");
    EXPECT_EQ(Calendar->DateLabel().Width(), 60);
}

// Removes one option at a time and checks that the remaining parts take over the room. A hidden
// week column or day-name row is parked in one direction only: the other coordinate and the size
// still follow the grid.
TEST_F(Layout, HiddenPartsAreParkedOutOfView)
{
    struct Case {
        const char* Name;
        CalendarOption Removed;
        Rect Body;
        Rect FirstDayCell;
        Rect WeekCell;     // row 1, column 0
        Rect DayNameCell;  // row 0, column 1
    };
    // Without header or footer the body is 151 high: 151 / 7 = 21, remainder 4, offset 2, so the
    // first day is at 2 + 21 = 23. Without weeks seven columns share 246: 35 each, remainder 1,
    // offset 0. Without day names six rows share 125: 20 each, remainder 5, offset 2.
    const Case cases[] = {
        {"no header", coShowHeader, At(2, 2, 246, 151), At(33, 23, 30, 21), At(3, 23, 30, 21), At(33, 2, 30, 21)},
        {"no footer", coShowFooter, At(2, 28, 246, 151), At(33, 23, 30, 21), At(3, 23, 30, 21), At(33, 2, 30, 21)},
        {"no week column", coShowWeeks, At(2, 28, 246, 125), At(0, 20, 35, 17), At(-100, 20, 35, 17), At(0, 3, 35, 17)},
        {"no day names", coShowWeekDays, At(2, 28, 246, 125), At(33, 2, 30, 20), At(3, 2, 30, 20),
         At(33, -100, 30, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
        Calendar->SetOptions(DefaultCalendarOptions.Without(c.Removed));
        EXPECT_EQ(Calendar->BodyPanel().BoundsRect(), c.Body);
        EXPECT_EQ(Calendar->DayCell(0, 0).BoundsRect(), c.FirstDayCell);
        EXPECT_EQ(Calendar->Cell(1, 0).BoundsRect(), c.WeekCell);
        EXPECT_EQ(Calendar->Cell(0, 1).BoundsRect(), c.DayNameCell);
        // Going back to the defaults must restore the full layout, which shows that hiding a part
        // leaves nothing behind in the body's bounds.
        Calendar->SetOptions(DefaultCalendarOptions);
        EXPECT_EQ(Calendar->BodyPanel().BoundsRect(), At(2, 28, 246, 125));
    }
}

TEST_F(Layout, HiddenHeaderStillArrangesItsButtons)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Calendar->SetOptions(DefaultCalendarOptions.Without(coShowHeader));
    // The panel is moved away by its top only. It keeps its width of 246, and its buttons get the
    // same places as in a visible header.
    EXPECT_EQ(Calendar->HeaderPanel().Top(), -1000);
    EXPECT_EQ(Calendar->HeaderPanel().Width(), 246);
    EXPECT_EQ(Calendar->BtnYearPlus().Left(), 220);
    EXPECT_EQ(Calendar->BtnMonthMinus().Left(), 28);
}

TEST_F(Layout, ButtonPlacesFollowWhichButtonsAreShown)
{
    struct Case {
        const char* Name;
        CalendarOptions Options;
        int YearPlus, MonthPlus, YearMinus, MonthMinus, Today, Clear;
    };
    // The clear button is placed 26 to the left of the today button: 220 - 26 = 194. With today
    // parked at -100 the same sum gives -126, so a shown clear button is then out of view too.
    // Without year buttons the month buttons move to the outer places, 220 and 3; without month
    // buttons the year buttons stay where they are.
    const Case cases[] = {
        {"all but clear", DefaultCalendarOptions, 220, 195, 3, 28, 220, -100},
        {"clear shown", DefaultCalendarOptions.With(coClearButtonVisible), 220, 195, 3, 28, 220, 194},
        {"today hidden, clear shown", DefaultCalendarOptions.Without(coTodayButtonVisible).With(coClearButtonVisible),
         220, 195, 3, 28, -100, -126},
        {"no year buttons", DefaultCalendarOptions.Without(coYearButtonVisible), -100, 220, -100, 3, 220, -100},
        {"no month buttons", DefaultCalendarOptions.Without(coMonthButtonVisible), 220, -100, 3, -100, 220, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
        Calendar->SetOptions(c.Options);
        EXPECT_EQ(Calendar->BtnYearPlus().Left(), c.YearPlus);
        EXPECT_EQ(Calendar->BtnMonthPlus().Left(), c.MonthPlus);
        EXPECT_EQ(Calendar->BtnYearMinus().Left(), c.YearMinus);
        EXPECT_EQ(Calendar->BtnMonthMinus().Left(), c.MonthMinus);
        EXPECT_EQ(Calendar->BtnToday().Left(), c.Today);
        EXPECT_EQ(Calendar->BtnClear().Left(), c.Clear);
        EXPECT_EQ(Calendar->BtnYearPlus().Visible(), c.YearPlus != -100);
        // Visibility is compared with the option, not with the place, because the clear button can
        // be visible and still stand at -126.
        EXPECT_EQ(Calendar->BtnClear().Visible(), c.Options.Has(coClearButtonVisible));
    }
}

TEST_F(Layout, OptionsFlattenButtonsAndCells)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    // csFlatDays reaches the day cells only; the day-name row and the week column stay raised.
    Calendar->SetOptions(DefaultCalendarOptions.Without(coFlatButtons).Without(coTransparentButtons).With(csFlatDays));
    EXPECT_FALSE(Calendar->BtnYearPlus().Flat());
    EXPECT_FALSE(Calendar->BtnToday().Flat());
    EXPECT_TRUE(Calendar->BtnClear().Flat());  // keeps the look it was made with
    EXPECT_FALSE(Calendar->BtnMonthMinus().Transparent());
    EXPECT_FALSE(Calendar->BtnToday().Transparent());
    EXPECT_EQ(Calendar->DayCell(2, 3).BevelOuter(), BevelCut::None);
    EXPECT_EQ(Calendar->Cell(0, 3).BevelOuter(), BevelCut::Raised);
    EXPECT_EQ(Calendar->Cell(4, 0).BevelOuter(), BevelCut::Raised);

    // This set starts from the defaults again, so csFlatDays is gone and the days are raised once
    // more, while coFlatHeaders flattens the corner, the day names and the week numbers.
    Calendar->SetOptions(DefaultCalendarOptions.With(coFlatHeaders));
    EXPECT_TRUE(Calendar->BtnYearPlus().Transparent());
    EXPECT_EQ(Calendar->DayCell(2, 3).BevelOuter(), BevelCut::Raised);
    EXPECT_EQ(Calendar->Cell(0, 0).BevelOuter(), BevelCut::None);
    EXPECT_EQ(Calendar->Cell(0, 3).BevelOuter(), BevelCut::None);
    EXPECT_EQ(Calendar->Cell(4, 0).BevelOuter(), BevelCut::None);
}

TEST_F(Layout, SwitchedOffDateLabelIsParkedButKeepsItsText)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Calendar->SetOptions(DefaultCalendarOptions.Without(coShowDateLabel));
    EXPECT_EQ(Calendar->DateLabel().Top(), -100);
    // The date changes while the label is out of view; the caption must follow, or the label would
    // show an old date when it is switched on again.
    Calendar->SetDate(MakeDate(2003, 5, 6));
    EXPECT_EQ(Calendar->DateLabel().Caption(), "06.05.2003");
}

TEST_F(Layout, DateLabelFontSizesAndPlacesTheLabel)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    // At size 16 the label is 26 high and its ten characters are 120 wide, twice the 13 and 60 of
    // the default font. It fills the 26-pixel footer, so centring gives a top of 0.
    Font larger("Tahoma", 16);
    Calendar->SetDateLabelFont(larger);
    EXPECT_EQ(Calendar->DateLabelFont().Name(), "Tahoma");
    EXPECT_EQ(Calendar->DateLabel().Height(), 26);
    EXPECT_EQ(Calendar->DateLabel().Width(), 120);
    EXPECT_EQ(Calendar->DateLabel().Top(), 0);
}

TEST_F(Layout, GlyphReplacesTheCaptionUntilEmptied)
{
    const ButtonGlyph arrow{2, 1, {0xFF000000u, 0xFFFFFFFFu}};
    Calendar->SetYearPlusGlyph(arrow);
    EXPECT_EQ(Calendar->YearPlusGlyph(), arrow);
    EXPECT_EQ(Calendar->BtnYearPlus().Caption(), "");
    // An empty glyph means no picture, and the button gets its own caption back.
    Calendar->SetYearPlusGlyph(ButtonGlyph{});
    EXPECT_EQ(Calendar->BtnYearPlus().Caption(), ">>");

    // Loading re-applies every glyph: a loaded picture empties its caption.
    Calendar->SetClearButtonGlyph(arrow);
    // Sets a caption beside the picture, a state that Loaded has to put right. The today button
    // has no picture, so the same pass leaves its "T" in place.
    Calendar->BtnClear().SetCaption("C");
    Calendar->Loaded();
    EXPECT_EQ(Calendar->BtnClear().Caption(), "");
    EXPECT_EQ(Calendar->BtnToday().Caption(), "T");
}

TEST_F(Layout, TooNarrowWidthBecomes108)
{
    // The limit and the replacement differ: widths below 98 become 108, while 98 itself is kept.
    // 97 and 98 stand on the two sides of that limit.
    const std::pair<int, int> cases[] = {{90, 108}, {97, 108}, {98, 98}, {300, 300}};
    for (const auto& [asked, got] : cases) {
        Calendar->SetBounds(0, 0, asked, 181);
        EXPECT_EQ(Calendar->Width(), got) << asked;
        EXPECT_EQ(Calendar->Height(), 181);
    }
    Calendar->SetBounds(0, 0, 250, 40);
    EXPECT_EQ(Calendar->Height(), 40);  // heights are not limited
}

TEST_F(Layout, ResizeRearrangesTheGrid)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Calendar->SetBounds(0, 0, 330, 250);
    // Body 326 x 194: cells 40 x 27, offsets 3 and 2.
    EXPECT_EQ(Calendar->BodyPanel().BoundsRect(), At(2, 28, 326, 194));
    EXPECT_EQ(Calendar->DayCell(0, 0).BoundsRect(), At(43, 29, 40, 27));
    // The content is now 326 wide, so the outer right buttons start at 326 - 3 - 23 = 300.
    EXPECT_EQ(Calendar->BtnYearPlus().Left(), 300);
    EXPECT_EQ(Calendar->BtnToday().Left(), 300);
}

TEST_F(Layout, SingleBorderStyleShrinksTheClientArea)
{
    ShowMonth(2002, 12, FirstDayOfWeek::Sunday);
    Calendar->SetBorderStyle(PanelBorder::Single);
    EXPECT_EQ(Calendar->EdgeWidth(), 2);
    // The border takes 2 pixels per side from the client area, so the header narrows from 246 to
    // 242. Its own bounds still start at (2, 2), since they count from the client area; RectInRoot
    // adds the border and gives (4, 4).
    EXPECT_EQ(Calendar->HeaderPanel().BoundsRect(), At(2, 2, 242, 26));
    EXPECT_EQ(Calendar->HeaderPanel().RectInRoot(), At(4, 4, 242, 26));
    Calendar->SetCtl3D(false);
    // Without Ctl3D the single border is 1 pixel thick: the header starts at 2 + 1 = 3 and is 246
    // - 2 = 244 wide.
    EXPECT_EQ(Calendar->HeaderPanel().RectInRoot(), At(3, 3, 244, 26));
}

}  // namespace
