// Building, placing and switching the calendar's sub-controls.
#include "monthcal/CustomCalendar.h"

namespace {

constexpr int StripHeight = 26;  // header and footer
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 22;
constexpr int ButtonTop = 2;
constexpr int EdgeGap = 3;    // between a strip's edge and its outer buttons
constexpr int ButtonGap = 2;  // between a year button and its month button
constexpr int DateLabelLeft = 3;
constexpr int OutOfView = -100;
constexpr int StripOutOfView = -1000;
constexpr TColor InitialHeadingColor = 0xFF8000;
constexpr int NarrowestWidth = 98;
constexpr int WidthWhenTooNarrow = 108;

TBevelCut RaisedUnless(bool flat)
{
    return flat ? TBevelCut::bvNone : TBevelCut::bvRaised;
}

}  // namespace

TmxCalendarButton& TmxCustomCalendar::CreateButton(TPanel& parent, std::string_view caption,
                                                   void (TmxCustomCalendar::*click)(TPanel&))
{
    auto& button = parent.AddChild<TmxCalendarButton>(caption);
    button.SetBounds(0, ButtonTop, ButtonWidth, ButtonHeight);
    button.SetFlat(true);
    button.OnClick = [this, click](TPanel& sender) { (this->*click)(sender); };
    return button;
}

void TmxCustomCalendar::CreateSubControls()
{
    Header = &AddChild();
    Header->SetHeight(StripHeight);
    Header->SetAlign(TAlign::alTop);
    Header->SetBevelOuter(TBevelCut::bvRaised);
    Header->GetFont().SetStyle(FontStyle::Bold);
    Header->OnClick = [this](TPanel& sender) { HeaderClick(sender); };

    Footer = &AddChild();
    Footer->SetHeight(StripHeight);
    Footer->SetAlign(TAlign::alBottom);
    Footer->SetBevelOuter(TBevelCut::bvRaised);

    Label = &Footer->AddChild(TPanelKind::Label);
    Label->SetLeft(DateLabelLeft);
    Label->GetFont().SetStyle(FontStyle::Bold);
    Label->SetAutoSize(true);
    SetDateLabelFont(Label->GetFont());

    Body = &AddChild();
    Body->SetAlign(TAlign::alClient);
    Body->SetBevelOuter(TBevelCut::bvRaised);
    Body->SetParentColor(true);

    YearPlusButton = &CreateButton(*Header, ">>", &TmxCustomCalendar::YearButtonClick);
    YearMinusButton = &CreateButton(*Header, "<<", &TmxCustomCalendar::YearButtonClick);
    MonthPlusButton = &CreateButton(*Header, ">", &TmxCustomCalendar::MonthButtonClick);
    MonthMinusButton = &CreateButton(*Header, "<", &TmxCustomCalendar::MonthButtonClick);
    TodayButton = &CreateButton(*Footer, "T", &TmxCustomCalendar::TodayButtonClick);
    ClearButton = &CreateButton(*Footer, "C", &TmxCustomCalendar::ClearButtonClick);
    ClearButton->SetVisible(false);

    for (int row = 0; row < CellRows; ++row) {
        for (int column = 0; column < CellColumns; ++column) {
            TPanel& cell = Body->AddChild();
            cell.SetBevelOuter(TBevelCut::bvRaised);
            const bool heading = row == 0 || column == 0;
            cell.SetColor(heading ? InitialHeadingColor : DayColorValue);
            if (!heading) {
                cell.OnMouseDown = [this](TPanel& sender, TMouseButton button, TShiftState shift, int x, int y) {
                    DayCellMouseDown(sender, button, shift, x, y);
                };
            }
            Cells[CellIndex(row, column)] = &cell;
        }
    }
}

void TmxCustomCalendar::SetOptions(TmxCalendarOptions options)
{
    if (options == OptionsValue)
        return;
    OptionsValue = options;
    ApplyOptions();
    UpdateCalendar();
}

void TmxCustomCalendar::ApplyOptions()
{
    const auto dockOrPark = [](TPanel& strip, bool shown, TAlign side) {
        if (shown) {
            strip.SetAlign(side);
        } else {
            strip.SetAlign(TAlign::alNone);
            strip.SetTop(StripOutOfView);
        }
    };
    dockOrPark(*Header, OptionsValue.Has(coShowHeader), TAlign::alTop);
    dockOrPark(*Footer, OptionsValue.Has(coShowFooter), TAlign::alBottom);

    for (TmxCalendarButton* button : {YearPlusButton, YearMinusButton, MonthPlusButton, MonthMinusButton, TodayButton})
        button->SetFlat(OptionsValue.Has(coFlatButtons));
    for (TmxCalendarButton* button : {YearPlusButton, YearMinusButton, MonthPlusButton, MonthMinusButton})
        button->SetTransparent(OptionsValue.Has(coTransparentButtons));
    YearPlusButton->SetVisible(OptionsValue.Has(coYearButtonVisible));
    YearMinusButton->SetVisible(OptionsValue.Has(coYearButtonVisible));
    MonthPlusButton->SetVisible(OptionsValue.Has(coMonthButtonVisible));
    MonthMinusButton->SetVisible(OptionsValue.Has(coMonthButtonVisible));
    TodayButton->SetVisible(OptionsValue.Has(coTodayButtonVisible));
    ClearButton->SetVisible(OptionsValue.Has(coClearButtonVisible));

    SetDateLabelFont(Label->GetFont());

    for (int row = 0; row < CellRows; ++row) {
        for (int column = 0; column < CellColumns; ++column) {
            const bool heading = row == 0 || column == 0;
            TPanel& cell = Cell(row, column);
            cell.SetBevelInner(TBevelCut::bvNone);
            cell.SetBevelOuter(RaisedUnless(OptionsValue.Has(heading ? coFlatHeaders : csFlatDays)));
        }
    }
}

Font& TmxCustomCalendar::DateLabelFont()
{
    return Label->GetFont();
}

void TmxCustomCalendar::SetDateLabelFont(const Font& font)
{
    Label->SetFont(font);
    if (OptionsValue.Has(coShowDateLabel))
        Label->SetTop((Footer->Height() - Label->Height()) / 2);
    else
        Label->SetTop(OutOfView);
}

void TmxCustomCalendar::SetGlyphOf(TmxCalendarButton& button, const TGlyph& glyph)
{
    button.SetGlyph(glyph);
    button.SetCaption(button.Glyph().Empty() ? std::string_view(button.DefaultCaption()) : std::string_view());
}

const TGlyph& TmxCustomCalendar::YearPlusGlyph() const
{
    return YearPlusButton->Glyph();
}
const TGlyph& TmxCustomCalendar::YearMinusGlyph() const
{
    return YearMinusButton->Glyph();
}
const TGlyph& TmxCustomCalendar::MonthPlusGlyph() const
{
    return MonthPlusButton->Glyph();
}
const TGlyph& TmxCustomCalendar::MonthMinusGlyph() const
{
    return MonthMinusButton->Glyph();
}
const TGlyph& TmxCustomCalendar::TodayButtonGlyph() const
{
    return TodayButton->Glyph();
}
const TGlyph& TmxCustomCalendar::ClearButtonGlyph() const
{
    return ClearButton->Glyph();
}
void TmxCustomCalendar::SetYearPlusGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*YearPlusButton, glyph);
}
void TmxCustomCalendar::SetYearMinusGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*YearMinusButton, glyph);
}
void TmxCustomCalendar::SetMonthPlusGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*MonthPlusButton, glyph);
}
void TmxCustomCalendar::SetMonthMinusGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*MonthMinusButton, glyph);
}
void TmxCustomCalendar::SetTodayButtonGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*TodayButton, glyph);
}
void TmxCustomCalendar::SetClearButtonGlyph(const TGlyph& glyph)
{
    SetGlyphOf(*ClearButton, glyph);
}

void TmxCustomCalendar::UpdateCaptions()
{
    Cell(0, 0).SetCaption(MessagesValue.GetDayText(TmxMessages::Week));
    for (int row = 0; row < CellRows; ++row)
        Cell(row, 0).SetFont(WeeksFontValue);
    for (int column = 1; column < CellColumns; ++column) {
        TPanel& cell = Cell(0, column);
        cell.SetCaption(MessagesValue.GetDayText((FirstDayOfWeekValue + column - 1) % 7 + 1));
        cell.SetFont(WeekDaysFontValue);
    }
    const TmxHints& hints = MessagesValue.Hints();
    MonthMinusButton->SetHint(hints.GetHint(TmxHints::NextMonth));
    MonthPlusButton->SetHint(hints.GetHint(TmxHints::PreviousMonth));
    YearMinusButton->SetHint(hints.GetHint(TmxHints::NextYear));
    YearPlusButton->SetHint(hints.GetHint(TmxHints::PreviousYear));
    TodayButton->SetHint(hints.GetHint(TmxHints::TodayButton));
    ClearButton->SetHint(hints.GetHint(TmxHints::ClearButton));
}

void TmxCustomCalendar::ArrangeControls()
{
    TodayButton->SetLeft(TodayButton->Visible() ? Footer->Width() - TodayButton->Width() - EdgeGap : OutOfView);
    ClearButton->SetLeft(ClearButton->Visible() ? TodayButton->Left() - ClearButton->Width() - EdgeGap : OutOfView);

    const int headerWidth = Header->Width();
    YearPlusButton->SetLeft(YearPlusButton->Visible() ? headerWidth - YearPlusButton->Width() - EdgeGap : OutOfView);
    YearMinusButton->SetLeft(YearMinusButton->Visible() ? EdgeGap : OutOfView);
    if (!MonthPlusButton->Visible())
        MonthPlusButton->SetLeft(OutOfView);
    else if (YearPlusButton->Visible())
        MonthPlusButton->SetLeft(YearPlusButton->Left() - MonthPlusButton->Width() - ButtonGap);
    else
        MonthPlusButton->SetLeft(headerWidth - MonthPlusButton->Width() - EdgeGap);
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

void TmxCustomCalendar::CalendarCanResize(TPanel&, int& newWidth, int&, bool& resize)
{
    if (newWidth < NarrowestWidth) {
        newWidth = WidthWhenTooNarrow;
        resize = true;
    }
}
