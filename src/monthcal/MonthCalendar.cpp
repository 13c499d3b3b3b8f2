/*
 * Runs the month calendar's state: the year, month and day on display, the colours, fonts and
 * formats, and the reactions to its platform window. A change is stored first and then shown
 * through UpdateCalendar, or painted straight onto the heading cells for the two heading colours.
 * SetDate and Loaded share StoreDate, which only fills the fields and leaves the redraw to its
 * caller. Handlers and notifications that can arrive during construction test Built before they
 * touch the sub-controls.
 */
#include "monthcal/MonthCalendar.h"

#include "date/Clock.h"
#include "date/Errors.h"

#include <algorithm>
#include <cstdio>

namespace {

// The wide range guards StoreDate; the narrow one below limits what SetYear can store.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr int LowestSetYear = 1900;
constexpr int HighestSetYear = 2100;

}  // namespace

MonthCalendar::MonthCalendar()
    : Pointer(*this)
{
    // Resizing and frame changes ignore calls while Built is false, so the frame can be set up
    // before there is anything to arrange.
    SetBounds(0, 0, 250, 230);
    SetBorderWidth(1);
    SetBevelInner(BevelCut::None);
    SetBevelOuter(BevelCut::Lowered);

    IndirectColorValue = Color();
    SelectedFontValue.SetColor(clWhite);
    WeekEndFontValue.SetColor(clBlack);
    WeekDaysFontValue.SetColor(clWhite);
    WeeksFontValue.SetColor(clWhite);
    // All seven fonts share one reaction, so a font added to the class belongs in this list and in
    // the destructor's.
    for (Font* font : {&SelectedFontValue, &TodayFontValue, &DayFontValue, &WeekEndFontValue, &IndirectFontValue,
                       &WeekDaysFontValue, &WeeksFontValue})
        font->OnChange = [this] { SettingsChanged(); };
    MessagesValue.SetOnChange([this](Persistent&) { SettingsChanged(); });
    StoreDate(::Today());

    // The order matters from here: the controls must exist before Built lets calls through, and
    // the options must set visibility before the buttons are placed.
    CreateSubControls();
    Built = true;
    ApplyOptions();
    ArrangeControls();
}

MonthCalendar::~MonthCalendar()
{
    // The sub-controls go first; nothing may call back into the fonts and
    // texts while they do.
    for (Font* font : {&SelectedFontValue, &TodayFontValue, &DayFontValue, &WeekEndFontValue, &IndirectFontValue,
                       &WeekDaysFontValue, &WeeksFontValue})
        font->OnChange = nullptr;
    // Clears the handler of the hints as well, because SetOnChange passes it on to them.
    MessagesValue.SetOnChange(nullptr);
    Built = false;
}

void MonthCalendar::Loaded()
{
    // Setting a button's present glyph again looks idle, but it makes SetGlyphOf work out the
    // caption anew from the glyph the button now holds.
    SetYearPlusGlyph(YearPlusGlyph());
    SetYearMinusGlyph(YearMinusGlyph());
    SetMonthPlusGlyph(MonthPlusGlyph());
    SetMonthMinusGlyph(MonthMinusGlyph());
    SetTodayButtonGlyph(TodayButtonGlyph());
    SetClearButtonGlyph(ClearButtonGlyph());
    // Today replaces the loaded date only with this switch on. StoreDate does not redraw, so the
    // single UpdateCalendar below covers the glyphs and the date.
    if (OptionsValue.Has(csSetTodayOnStartup))
        StoreDate(::Today());
    UpdateCalendar();
}

void MonthCalendar::SettingsChanged()
{
    if (Built)
        UpdateCalendar();
}

// --- The displayed date ---------------------------------------------------

void MonthCalendar::LimitDayToMonth()
{
    // Needs the new year and month in place first. Going from 29 February 2024 to 2023 gives day
    // 28.
    DayValue = std::min(DayValue, MonthDays(YearValue, MonthValue));
}

void MonthCalendar::SetYear(int year)
{
    if (year == YearValue)
        return;
    YearValue = std::clamp(year, LowestSetYear, HighestSetYear);
    LimitDayToMonth();
    UpdateCalendar();
}

void MonthCalendar::SetMonth(int month)
{
    // Compared before limiting, so SetMonth(13) in December stores 12 again and redraws.
    if (month == MonthValue)
        return;
    MonthValue = std::clamp(month, 1, 12);
    LimitDayToMonth();
    UpdateCalendar();
}

void MonthCalendar::SetDay(int day)
{
    if (day == DayValue)
        return;
    // Limited by the length of the month on display: 30 in February 2023 becomes 28.
    DayValue = std::clamp(day, 1, MonthDays(YearValue, MonthValue));
    UpdateCalendar();
}

DateTime MonthCalendar::GetDate() const
{
    // The setters keep the day within its month, so the three fields make a real date.
    return MakeDate(YearValue, MonthValue, DayValue);
}

void MonthCalendar::SetDate(DateTime date)
{
    StoreDate(date);
    UpdateCalendar();
}

void MonthCalendar::StoreDate(DateTime date)
{
    const YearMonthDay day = BreakDate(date);
    // Throws before a field is written, so the year, month and day never mix an old date with a
    // new one.
    if (day.Year < FirstYear || day.Year > LastYear)
        throw EConvertError(InvalidDateMessage);
    YearValue = day.Year;
    MonthValue = day.Month;
    DayValue = day.Day;
}

// --- Look -------------------------------------------------------------------

void MonthCalendar::SetDateFormat(std::string_view format)
{
    if (format == DateFormatValue)
        return;
    DateFormatValue.assign(format);
    UpdateCalendar();
}

void MonthCalendar::SetHeaderFormat(HeaderCaptionFormat format)
{
    if (format == HeaderFormatValue)
        return;
    HeaderFormatValue = format;
    UpdateCalendar();
}

void MonthCalendar::SetFirstDayOfWeek(FirstDayOfWeek firstDay)
{
    if (firstDay == FirstDayOfWeekValue)
        return;
    FirstDayOfWeekValue = firstDay;
    UpdateCalendar();
}

std::string MonthCalendar::GetVersion() const
{
    char text[16];
    // Splits one number into major and minor: 0x020A would print as 2.10, since the low eight bits
    // are shown in decimal.
    std::snprintf(text, sizeof text, "%d.%d", VersionNumber >> 8, VersionNumber & 0xFF);
    return text;
}

void MonthCalendar::SetDayColor(ColorNumber color)
{
    if (color == DayColorValue)
        return;
    DayColorValue = color;
    // Skips the headings in row 0 and column 0. The redraw afterwards lets UpdateCalendar settle
    // the days that have a colour of their own.
    for (int row = 1; row < CellRows; ++row) {
        for (int column = 1; column < CellColumns; ++column)
            Cell(row, column).SetColor(color);
    }
    UpdateCalendar();
}

void MonthCalendar::SetWeekEndColor(ColorNumber color)
{
    if (color == WeekEndColorValue)
        return;
    WeekEndColorValue = color;
    UpdateCalendar();
}

void MonthCalendar::SetSelectedColor(ColorNumber color)
{
    if (color == SelectedColorValue)
        return;
    SelectedColorValue = color;
    UpdateCalendar();
}

void MonthCalendar::SetDayNameColor(ColorNumber color)
{
    if (color == DayNameColorValue)
        return;
    DayNameColorValue = color;
    // The headings are coloured directly, without a redraw of the days. The corner cell is left to
    // SetWeekColor.
    for (int column = 1; column < CellColumns; ++column)
        Cell(0, column).SetColor(color);
}

void MonthCalendar::SetWeekColor(ColorNumber color)
{
    if (color == WeekColorValue)
        return;
    WeekColorValue = color;
    for (int row = 0; row < CellRows; ++row)
        Cell(row, 0).SetColor(color);
}

void MonthCalendar::SetTodayColor(ColorNumber color)
{
    if (color == TodayColorValue)
        return;
    TodayColorValue = color;
    UpdateCalendar();
}

void MonthCalendar::SetIndirectColor(ColorNumber color)
{
    if (color == IndirectColorValue)
        return;
    IndirectColorValue = color;
    UpdateCalendar();
}

ColorNumber MonthCalendar::HeaderColor() const
{
    // Read from the strip, so CreateSubControls must have run.
    return Header->Color();
}

ColorNumber MonthCalendar::FooterColor() const
{
    return Footer->Color();
}

void MonthCalendar::SetHeaderColor(ColorNumber color)
{
    Header->SetColor(color);
}

void MonthCalendar::SetFooterColor(ColorNumber color)
{
    Footer->SetColor(color);
}

// --- Platform notifications ------------------------------------------------

bool MonthCalendar::CanResize(int& newWidth, int& newHeight)
{
    // Starts as true, so a size that CalendarCanResize leaves alone is accepted as it is.
    bool resize = true;
    CalendarCanResize(*this, newWidth, newHeight, resize);
    return resize;
}

void MonthCalendar::Resized()
{
    // Arranging needs the strips and the body, which exist only once Built is set.
    if (Built)
        ArrangeControls();
}

void MonthCalendar::FrameChanged()
{
    if (Built)
        UpdateCalendar();
}

void MonthCalendar::FontChanged()
{
    if (Built)
        UpdateCalendar();
}

void MonthCalendar::EnabledChanged()
{
    UpdateCalendar();
}

void MonthCalendar::SystemColorsChanged()
{
    // System colours are resolved when drawn, so a repaint shows the new ones.
    Invalidate();
}
