/*
 * Holds the calendar's date and look and redraws when one of them changes. Most setters return
 * early on an equal value, then store the new one and call UpdateCalendar. Font and text changes
 * arrive through handlers that end in SettingsChanged. The Built flag holds back those handlers
 * and the resize, frame and font notifications until the constructor has made the sub-controls,
 * and again once the destructor has run.
 */
#include "monthcal/CustomCalendar.h"

#include "date/Clock.h"
#include "date/Errors.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
// These narrower limits apply to SetYear alone. SetDate accepts a date in 1850, while
// SetYear(1850) from another year gives 1900.
constexpr int LowestSetYear = 1900;
constexpr int HighestSetYear = 2100;

}  // namespace

TmxCustomCalendar::TmxCustomCalendar()
    : Pointer(*this)
{
    SetBounds(0, 0, 250, 230);
    SetBorderWidth(1);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvLowered);

    // Days outside the month start with the control's own background colour.
    IndirectColorValue = Color();
    SelectedFontValue.SetColor(clWhite);
    WeekEndFontValue.SetColor(clBlack);
    WeekDaysFontValue.SetColor(clWhite);
    WeeksFontValue.SetColor(clWhite);
    // Handlers are attached after the colours above are set, so those first changes raise no call.
    for (Font* font : {&SelectedFontValue, &TodayFontValue, &DayFontValue, &WeekEndFontValue, &IndirectFontValue,
                       &WeekDaysFontValue, &WeeksFontValue})
        font->OnChange = [this] { SettingsChanged(); };
    MessagesValue.SetOnChange([this](TPersistent&) { SettingsChanged(); });
    // StoreDate fills the three date fields without a redraw, as there are no sub-controls yet.
    StoreDate(::Today());

    CreateSubControls();
    Built = true;
    // ApplyOptions decides which buttons are visible, and ArrangeControls then places them by
    // that.
    ApplyOptions();
    ArrangeControls();
}

TmxCustomCalendar::~TmxCustomCalendar()
{
    // The sub-controls go first; nothing may call back into the fonts and
    // texts while they do.
    for (Font* font : {&SelectedFontValue, &TodayFontValue, &DayFontValue, &WeekEndFontValue, &IndirectFontValue,
                       &WeekDaysFontValue, &WeeksFontValue})
        font->OnChange = nullptr;
    // SetOnChange hands its argument to the hints too, so this silences both sets of texts.
    MessagesValue.SetOnChange(nullptr);
    Built = false;
}

void TmxCustomCalendar::Loaded()
{
    // Each button gets its own glyph back, which makes SetGlyphOf choose again between picture and
    // default caption.
    SetYearPlusGlyph(YearPlusGlyph());
    SetYearMinusGlyph(YearMinusGlyph());
    SetMonthPlusGlyph(MonthPlusGlyph());
    SetMonthMinusGlyph(MonthMinusGlyph());
    SetTodayButtonGlyph(TodayButtonGlyph());
    SetClearButtonGlyph(ClearButtonGlyph());
    if (OptionsValue.Has(csSetTodayOnStartup))
        StoreDate(::Today());
    UpdateCalendar();
}

void TmxCustomCalendar::SettingsChanged()
{
    if (Built)
        UpdateCalendar();
}

// --- The displayed date ---------------------------------------------------

void TmxCustomCalendar::LimitDayToMonth()
{
    // Keeps the date valid after a change of month or year: from 31 March, setting April gives day
    // 30.
    DayValue = std::min(DayValue, MonthDays(YearValue, MonthValue));
}

void TmxCustomCalendar::SetYear(int year)
{
    // The test uses the value as passed, before the limits. SetYear(2200) in 2100 therefore stores
    // 2100 again and still redraws.
    if (year == YearValue)
        return;
    YearValue = std::clamp(year, LowestSetYear, HighestSetYear);
    LimitDayToMonth();
    UpdateCalendar();
}

void TmxCustomCalendar::SetMonth(int month)
{
    if (month == MonthValue)
        return;
    MonthValue = std::clamp(month, 1, 12);
    LimitDayToMonth();
    UpdateCalendar();
}

void TmxCustomCalendar::SetDay(int day)
{
    if (day == DayValue)
        return;
    // The upper limit follows the month on display, so 31 in April becomes 30, and 0 becomes 1.
    DayValue = std::clamp(day, 1, MonthDays(YearValue, MonthValue));
    UpdateCalendar();
}

TDateTime TmxCustomCalendar::GetDate() const
{
    return MakeDate(YearValue, MonthValue, DayValue);
}

void TmxCustomCalendar::SetDate(TDateTime date)
{
    StoreDate(date);
    UpdateCalendar();
}

void TmxCustomCalendar::StoreDate(TDateTime date)
{
    const YearMonthDay day = BreakDate(date);
    // The check comes before the first assignment, so a rejected date leaves the old one in place.
    if (day.Year < FirstYear || day.Year > LastYear)
        throw EConvertError(InvalidDateMessage);
    YearValue = day.Year;
    MonthValue = day.Month;
    DayValue = day.Day;
}

// --- Look -------------------------------------------------------------------

void TmxCustomCalendar::SetDateFormat(std::string_view format)
{
    if (format == DateFormatValue)
        return;
    DateFormatValue.assign(format);
    UpdateCalendar();
}

void TmxCustomCalendar::SetHeaderFormat(TmxHeaderFormat format)
{
    if (format == HeaderFormatValue)
        return;
    HeaderFormatValue = format;
    UpdateCalendar();
}

void TmxCustomCalendar::SetFirstDayOfWeek(TmxFirstDayOfWeek firstDay)
{
    if (firstDay == FirstDayOfWeekValue)
        return;
    FirstDayOfWeekValue = firstDay;
    UpdateCalendar();
}

std::string TmxCustomCalendar::GetVersion() const
{
    char text[16];
    // The major number sits above the low eight bits and the minor number in them: 0x0103 would
    // print as 1.3.
    std::snprintf(text, sizeof text, "%d.%d", VersionNumber >> 8, VersionNumber & 0xFF);
    return text;
}

void TmxCustomCalendar::SetDayColor(TColor color)
{
    if (color == DayColorValue)
        return;
    DayColorValue = color;
    // Row 0 and column 0 are headings with colours of their own, so both loops start at 1.
    for (int row = 1; row < CellRows; ++row) {
        for (int column = 1; column < CellColumns; ++column)
            Cell(row, column).SetColor(color);
    }
    UpdateCalendar();
}

void TmxCustomCalendar::SetWeekEndColor(TColor color)
{
    if (color == WeekEndColorValue)
        return;
    WeekEndColorValue = color;
    UpdateCalendar();
}

void TmxCustomCalendar::SetSelectedColor(TColor color)
{
    if (color == SelectedColorValue)
        return;
    SelectedColorValue = color;
    UpdateCalendar();
}

void TmxCustomCalendar::SetDayNameColor(TColor color)
{
    if (color == DayNameColorValue)
        return;
    DayNameColorValue = color;
    // Starts at column 1 because the corner cell takes its colour from SetWeekColor, whose loop
    // includes row 0.
    for (int column = 1; column < CellColumns; ++column)
        Cell(0, column).SetColor(color);
}

void TmxCustomCalendar::SetWeekColor(TColor color)
{
    if (color == WeekColorValue)
        return;
    WeekColorValue = color;
    for (int row = 0; row < CellRows; ++row)
        Cell(row, 0).SetColor(color);
}

void TmxCustomCalendar::SetTodayColor(TColor color)
{
    if (color == TodayColorValue)
        return;
    TodayColorValue = color;
    UpdateCalendar();
}

void TmxCustomCalendar::SetIndirectColor(TColor color)
{
    if (color == IndirectColorValue)
        return;
    IndirectColorValue = color;
    UpdateCalendar();
}

TColor TmxCustomCalendar::HeaderColor() const
{
    // The strip itself holds this colour, so there is no second copy to keep in step.
    return Header->Color();
}

TColor TmxCustomCalendar::FooterColor() const
{
    return Footer->Color();
}

void TmxCustomCalendar::SetHeaderColor(TColor color)
{
    Header->SetColor(color);
}

void TmxCustomCalendar::SetFooterColor(TColor color)
{
    Footer->SetColor(color);
}

// --- Platform notifications ------------------------------------------------

bool TmxCustomCalendar::CanResize(int& newWidth, int& newHeight)
{
    // Resizing is allowed unless the handler says otherwise, and the handler may also correct the
    // size through the references.
    bool resize = true;
    CalendarCanResize(*this, newWidth, newHeight, resize);
    return resize;
}

void TmxCustomCalendar::Resized()
{
    // A new size only moves the sub-controls; the date and captions do not depend on it.
    if (Built)
        ArrangeControls();
}

void TmxCustomCalendar::FrameChanged()
{
    if (Built)
        UpdateCalendar();
}

void TmxCustomCalendar::FontChanged()
{
    if (Built)
        UpdateCalendar();
}

void TmxCustomCalendar::EnabledChanged()
{
    UpdateCalendar();
}

void TmxCustomCalendar::SystemColorsChanged()
{
    // System colours are resolved when drawn, so a repaint shows the new ones.
    Invalidate();
}
