// Building, placing and switching the calendar's sub-controls.
#include "monthcal/MonthCalendar.h"

namespace {

constexpr int StripHeight = 26;  // header and footer
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 22;
constexpr int ButtonTop = 2;
constexpr int EdgeGap = 3;    // between a strip's edge and its outer buttons
constexpr int ButtonGap = 2;  // between a year button and its month button
constexpr int DateLabelLeft = 3;
// A control is parked by giving it this left or top. It still exists and keeps its size, so
// showing it again only takes a new position.
constexpr int OutOfView = -100;
constexpr int StripOutOfView = -1000;
// Used for row 0 and column 0 when the cells are created; SetDayNameColor and SetWeekColor paint
// over it later.
constexpr ColorNumber InitialHeadingColor = 0xFF8000;
// CalendarCanResize tests against the first width and answers with the second, so 97 becomes 108
// while 98 is left alone.
constexpr int NarrowestWidth = 98;
constexpr int WidthWhenTooNarrow = 108;

BevelCut RaisedUnless(bool flat)
{
    return flat ? BevelCut::None : BevelCut::Raised;
}

}  // namespace

// Adds a button to a strip and binds its click to a member function through a lambda that holds
// this, so the button must not be clicked once the calendar is gone. The left is 0 here;
// ArrangeControls sets it from the strip's width and the visible buttons.
CalendarButton& MonthCalendar::CreateButton(Panel& parent, std::string_view caption,
                                            void (MonthCalendar::*click)(Panel&))
{
    auto& button = parent.AddChild<CalendarButton>(caption);
    button.SetBounds(0, ButtonTop, ButtonWidth, ButtonHeight);
    button.SetFlat(true);
    button.OnClick = [this, click](Panel& sender) { (this->*click)(sender); };
    return button;
}

// Fills the pointers to the strips, buttons and grid cells that the other methods here
// dereference, so the constructor runs it before ApplyOptions and ArrangeControls.
void MonthCalendar::CreateSubControls()
{
    Header = &AddChild();
    Header->SetHeight(StripHeight);
    Header->SetAlign(PanelAlign::Top);
    Header->SetBevelOuter(BevelCut::Raised);
    Header->GetFont().SetStyle(FontStyle::Bold);
    Header->OnClick = [this](Panel& sender) { HeaderClick(sender); };

    Footer = &AddChild();
    Footer->SetHeight(StripHeight);
    Footer->SetAlign(PanelAlign::Bottom);
    Footer->SetBevelOuter(BevelCut::Raised);

    Label = &Footer->AddChild(PanelKind::Label);
    Label->SetLeft(DateLabelLeft);
    Label->GetFont().SetStyle(FontStyle::Bold);
    Label->SetAutoSize(true);
    // The label gets its own font back, so what this adds is the vertical placement, which needs
    // the footer's height set above.
    SetDateLabelFont(Label->GetFont());

    Body = &AddChild();
    Body->SetAlign(PanelAlign::Client);
    Body->SetBevelOuter(BevelCut::Raised);
    Body->SetParentColor(true);

    YearPlusButton = &CreateButton(*Header, ">>", &MonthCalendar::YearButtonClick);
    YearMinusButton = &CreateButton(*Header, "<<", &MonthCalendar::YearButtonClick);
    MonthPlusButton = &CreateButton(*Header, ">", &MonthCalendar::MonthButtonClick);
    MonthMinusButton = &CreateButton(*Header, "<", &MonthCalendar::MonthButtonClick);
    TodayButton = &CreateButton(*Footer, "T", &MonthCalendar::TodayButtonClick);
    ClearButton = &CreateButton(*Footer, "C", &MonthCalendar::ClearButtonClick);
    // Stays hidden until ApplyOptions reads coClearButtonVisible.
    ClearButton->SetVisible(false);

    for (int row = 0; row < CellRows; ++row) {
        for (int column = 0; column < CellColumns; ++column) {
            Panel& cell = Body->AddChild();
            cell.SetBevelOuter(BevelCut::Raised);
            const bool heading = row == 0 || column == 0;
            cell.SetColor(heading ? InitialHeadingColor : DayColorValue);
            // Headings get no mouse handler here, so a press on a day name or a week number does
            // not reach DayCellMouseDown.
            if (!heading) {
                cell.OnMouseDown = [this](Panel& sender, MouseButton button, ShiftState shift, int x, int y) {
                    DayCellMouseDown(sender, button, shift, x, y);
                };
            }
            Cells[CellIndex(row, column)] = &cell;
        }
    }
}

void MonthCalendar::SetOptions(CalendarOptions options)
{
    // An equal set leaves the controls alone. Otherwise the switches are stored first, because
    // ApplyOptions reads them from OptionsValue.
    if (options == OptionsValue)
        return;
    OptionsValue = options;
    ApplyOptions();
    UpdateCalendar();
}

// Copies the switches onto the controls but gives the buttons and cells no new place.
// ArrangeControls reads the visibility set here, so it has to run afterwards.
void MonthCalendar::ApplyOptions()
{
    const auto dockOrPark = [](Panel& strip, bool shown, PanelAlign side) {
        if (shown) {
            strip.SetAlign(side);
        } else {
            // Docking is dropped before the strip is moved away; the other branch docks it again
            // when its switch comes back.
            strip.SetAlign(PanelAlign::None);
            strip.SetTop(StripOutOfView);
        }
    };
    dockOrPark(*Header, OptionsValue.Has(coShowHeader), PanelAlign::Top);
    dockOrPark(*Footer, OptionsValue.Has(coShowFooter), PanelAlign::Bottom);

    for (CalendarButton* button : {YearPlusButton, YearMinusButton, MonthPlusButton, MonthMinusButton, TodayButton})
        button->SetFlat(OptionsValue.Has(coFlatButtons));
    // Transparency goes to the four header buttons, while the flat look above also reaches the
    // today button in the footer.
    for (CalendarButton* button : {YearPlusButton, YearMinusButton, MonthPlusButton, MonthMinusButton})
        button->SetTransparent(OptionsValue.Has(coTransparentButtons));
    YearPlusButton->SetVisible(OptionsValue.Has(coYearButtonVisible));
    YearMinusButton->SetVisible(OptionsValue.Has(coYearButtonVisible));
    MonthPlusButton->SetVisible(OptionsValue.Has(coMonthButtonVisible));
    MonthMinusButton->SetVisible(OptionsValue.Has(coMonthButtonVisible));
    TodayButton->SetVisible(OptionsValue.Has(coTodayButtonVisible));
    ClearButton->SetVisible(OptionsValue.Has(coClearButtonVisible));

    // The label's top depends on coShowDateLabel, which may have changed, so the same font is set
    // once more to place the label again.
    SetDateLabelFont(Label->GetFont());

    for (int row = 0; row < CellRows; ++row) {
        for (int column = 0; column < CellColumns; ++column) {
            const bool heading = row == 0 || column == 0;
            Panel& cell = Cell(row, column);
            cell.SetBevelInner(BevelCut::None);
            // Row 0 and column 0 follow coFlatHeaders and the day cells csFlatDays; a set switch
            // means no outer bevel.
            cell.SetBevelOuter(RaisedUnless(OptionsValue.Has(heading ? coFlatHeaders : csFlatDays)));
        }
    }
}

Font& MonthCalendar::DateLabelFont()
{
    return Label->GetFont();
}

// The font goes first because the label sizes itself to its text, and the new height enters the
// centring: a label 13 high in the footer of 26 gets top 6. With coShowDateLabel off the label is
// parked above the footer's visible area.
void MonthCalendar::SetDateLabelFont(const Font& font)
{
    Label->SetFont(font);
    if (OptionsValue.Has(coShowDateLabel))
        Label->SetTop((Footer->Height() - Label->Height()) / 2);
    else
        Label->SetTop(OutOfView);
}

// Lets a button show either its picture or its default caption. The test reads the glyph back from
// the button, so setting one with zero width or height brings the caption back.
void MonthCalendar::SetGlyphOf(CalendarButton& button, const ButtonGlyph& glyph)
{
    button.SetGlyph(glyph);
    button.SetCaption(button.Glyph().Empty() ? std::string_view(button.DefaultCaption()) : std::string_view());
}

// The calendar holds no glyph of its own. These getters return a reference into the button, so
// setting a new glyph later changes what the reference shows.
const ButtonGlyph& MonthCalendar::YearPlusGlyph() const
{
    return YearPlusButton->Glyph();
}
const ButtonGlyph& MonthCalendar::YearMinusGlyph() const
{
    return YearMinusButton->Glyph();
}
const ButtonGlyph& MonthCalendar::MonthPlusGlyph() const
{
    return MonthPlusButton->Glyph();
}
const ButtonGlyph& MonthCalendar::MonthMinusGlyph() const
{
    return MonthMinusButton->Glyph();
}
const ButtonGlyph& MonthCalendar::TodayButtonGlyph() const
{
    return TodayButton->Glyph();
}
const ButtonGlyph& MonthCalendar::ClearButtonGlyph() const
{
    return ClearButton->Glyph();
}
void MonthCalendar::SetYearPlusGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*YearPlusButton, glyph);
}
void MonthCalendar::SetYearMinusGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*YearMinusButton, glyph);
}
void MonthCalendar::SetMonthPlusGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*MonthPlusButton, glyph);
}
void MonthCalendar::SetMonthMinusGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*MonthMinusButton, glyph);
}
void MonthCalendar::SetTodayButtonGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*TodayButton, glyph);
}
void MonthCalendar::SetClearButtonGlyph(const ButtonGlyph& glyph)
{
    SetGlyphOf(*ClearButton, glyph);
}

void MonthCalendar::UpdateCaptions()
{
    // The corner cell belongs to both headings; it takes the week caption and, through row 0 of
    // the loop below, the weeks font.
    Cell(0, 0).SetCaption(MessagesValue.GetDayText(CalendarMessages::Week));
    for (int row = 0; row < CellRows; ++row)
        Cell(row, 0).SetFont(WeeksFontValue);
    for (int column = 1; column < CellColumns; ++column) {
        Panel& cell = Cell(0, column);
        // Rotates the day names so that the first day of the week stands in column 1. With a
        // stored value of 1, column 1 gives 1 % 7 + 1 = 2, Monday, and column 7 gives 7 % 7 + 1 =
        // 1, Sunday. The added 1 keeps the result off index 0, the week caption.
        cell.SetCaption(MessagesValue.GetDayText((static_cast<int>(FirstDayOfWeekValue) + column - 1) % 7 + 1));
        cell.SetFont(WeekDaysFontValue);
    }
    const CalendarHints& hints = MessagesValue.Hints();
    MonthMinusButton->SetHint(hints.GetHint(CalendarHints::MonthMinusButton));
    MonthPlusButton->SetHint(hints.GetHint(CalendarHints::MonthPlusButton));
    YearMinusButton->SetHint(hints.GetHint(CalendarHints::YearMinusButton));
    YearPlusButton->SetHint(hints.GetHint(CalendarHints::YearPlusButton));
    TodayButton->SetHint(hints.GetHint(CalendarHints::TodayButton));
    ClearButton->SetHint(hints.GetHint(CalendarHints::ClearButton));
}

// Works from the present sizes of the strips and the body and from each button's visibility, so it
// must run again when one of these changes.
void MonthCalendar::ArrangeControls()
{
    // The today button goes first because the clear button's left is measured from it. In a footer
    // 240 wide with both visible, they land at 214 and 188.
    TodayButton->SetLeft(TodayButton->Visible() ? Footer->Width() - TodayButton->Width() - EdgeGap : OutOfView);
    ClearButton->SetLeft(ClearButton->Visible() ? TodayButton->Left() - ClearButton->Width() - EdgeGap : OutOfView);

    const int headerWidth = Header->Width();
    // Year buttons take the outer edges and month buttons sit inside them. In a header 240 wide,
    // MonthPlusButton goes to 214 - 23 - 2 = 189 beside a visible YearPlusButton and to 214
    // without it.
    YearPlusButton->SetLeft(YearPlusButton->Visible() ? headerWidth - YearPlusButton->Width() - EdgeGap : OutOfView);
    YearMinusButton->SetLeft(YearMinusButton->Visible() ? EdgeGap : OutOfView);
    if (!MonthPlusButton->Visible())
        MonthPlusButton->SetLeft(OutOfView);
    else if (YearPlusButton->Visible())
        MonthPlusButton->SetLeft(YearPlusButton->Left() - MonthPlusButton->Width() - ButtonGap);
    else
        MonthPlusButton->SetLeft(headerWidth - MonthPlusButton->Width() - EdgeGap);
    // Mirrors the right side: 3 + 23 + 2 = 28 next to a visible YearMinusButton, otherwise 3.
    if (!MonthMinusButton->Visible())
        MonthMinusButton->SetLeft(OutOfView);
    else if (YearMinusButton->Visible())
        MonthMinusButton->SetLeft(YearMinusButton->Left() + YearMinusButton->Width() + ButtonGap);
    else
        MonthMinusButton->SetLeft(EdgeGap);

    // Hidden rows and columns are parked out of view and the rest of the
    // grid moves up or left by one cell.
    const bool weeks = OptionsValue.Has(coShowWeeks);
    const bool dayNames = OptionsValue.Has(coShowWeekDays);
    const int columns = weeks ? 8 : 7;
    const int rows = dayNames ? 7 : 6;
    // Cells are whole pixels, so half of what the division leaves over becomes a margin at the
    // left and top. A body 246 wide with 8 columns gives cells of 30 and an offset of 6 / 2 = 3.
    const int cellWidth = Body->Width() / columns;
    const int cellHeight = Body->Height() / rows;
    const int offsetX = Body->Width() % columns / 2;
    const int offsetY = Body->Height() % rows / 2;
    const int columnShift = weeks ? 0 : 1;
    const int rowShift = dayNames ? 0 : 1;
    for (int row = 0; row < CellRows; ++row) {
        const int top = row == 0 && !dayNames ? OutOfView : (row - rowShift) * cellHeight + offsetY;
        for (int column = 0; column < CellColumns; ++column) {
            const int left = column == 0 && !weeks ? OutOfView : (column - columnShift) * cellWidth + offsetX;
            Cell(row, column).SetBounds(left, top, cellWidth, cellHeight);
        }
    }
}

// Only the width is limited. The corrected value goes back through newWidth to CanResize, which
// hands it on to its own caller.
void MonthCalendar::CalendarCanResize(Panel&, int& newWidth, int&, bool& resize)
{
    if (newWidth < NarrowestWidth) {
        newWidth = WidthWhenTooNarrow;
        resize = true;
    }
}
