/*
 * Draws the whole year calendar onto its surface and works out the layout that drawing and pointer
 * handling share. Every position derives from the size of the digit "0" and the gap settings, so
 * the digits have to be measured in the calendar's own font before anything is placed. A paint
 * runs from back to front: background, border, separators, then the twelve months. Today's date is
 * stored at the start of a paint, and the month frames and day numbers take their highlights from
 * it.
 */
#include "yearcal/YearCalendar.h"

#include "date/Clock.h"
#include "date/Locale.h"

#include <string>

namespace {

// The first character of a UTF-8 text, all of its bytes.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return text;
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) counts as one character of
    // length 2.
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

}  // namespace

// The date calls that take YearValue rely on this check; outside the range a month shows only its
// title and weekday letters.
bool YearCalendar::YearHasDates() const
{
    return YearValue >= 1 && YearValue <= 9999;
}

int YearCalendar::DayColumnWidth() const
{
    // Two digits and the gap after them, so the seventh column also ends in a gap that callers
    // take off where it matters.
    return 2 * DigitWidthValue + HorzDayGapValue;
}

int YearCalendar::RowHeight() const
{
    return DigitHeightValue + VertDayGapValue;
}

int YearCalendar::MonthWidth() const
{
    return 7 * DayColumnWidth() + HorzMonthGapValue;
}

int YearCalendar::MonthHeight() const
{
    // Eight rows: the title, the weekday letters and up to six weeks. A month of 31 days that
    // starts in column 7 needs all six.
    return 8 * RowHeight() + VertMonthGapValue;
}

Point YearCalendar::MonthOrigin(int m) const
{
    // Months run left to right, then down. With 4 columns, month 6 has index 5 and lands in the
    // second column (5 % 4 = 1) of the second row (5 / 4 = 1).
    return {HorzMonthGapValue / 2 + ((m - 1) % NumColumnsValue) * MonthWidth(),
            VertMonthGapValue / 2 + ((m - 1) / NumColumnsValue) * MonthHeight()};
}

int YearCalendar::FirstColumn(int m) const
{
    const int column = WeekdayNumber(MakeDate(YearValue, m, 1)) - static_cast<int>(StartingDayValue);
    // The result is 1 to 7. With a starting day of 1, weekday number 2 gives column 1, while
    // number 1 gives 0, the day before the week starts, and so belongs in the last column.
    return column == 0 ? 7 : column;
}

void YearCalendar::UpdateMetrics()
{
    DigitWidthValue = Surface->TextWidth("0");
    DigitHeightValue = Surface->TextHeight("0");
    const int x0 = HorzMonthGapValue / 2;
    const int y0 = VertMonthGapValue / 2;
    // The month gap below the last row is replaced by half a gap above and half below.
    const int height = (12 / NumColumnsValue) * MonthHeight() - VertMonthGapValue + 2 * y0 - VertDayGapValue;
    // The same sum as the right edge of the last block in DrawMonthFrames, so the two have to
    // change together.
    const int width = NumColumnsValue * MonthWidth() - (HorzMonthGapValue + HorzDayGapValue) / 2 + x0;
    if (width == WidthValue && height == HeightValue)
        return;
    // Stored before the call, so a handler that paints again finds the size unchanged and does not
    // trigger another resize.
    WidthValue = width;
    HeightValue = height;
    if (OnResize)
        OnResize(width, height);
}

void YearCalendar::Paint()
{
    if (Surface == nullptr)
        return;
    Canvas& canvas = *Surface;
    // Assigned anew at each paint, because DrawMonth changes the canvas font's style and colour,
    // and UpdateMetrics measures with this font.
    canvas.Font().Assign(FontValue);
    const YearMonthDay today = BreakDate(Today());
    TodayYearValue = today.Year;
    TodayMonthValue = today.Month;
    TodayDayValue = today.Day;
    UpdateMetrics();

    canvas.SetBrushColor(ColorValue);
    canvas.FillRect({0, 0, WidthValue, HeightValue});
    DrawBorder();
    // Separators come before the months, since DrawMonthFrames may fill the current month's block
    // and would cover its text.
    if (LinesValue)
        DrawSeparators();
    for (int m = 1; m <= 12; ++m) {
        const Point origin = MonthOrigin(m);
        DrawMonth(m, origin.X, origin.Y);
    }
    if (OnPictureChanged)
        OnPictureChanged();
}

void YearCalendar::DrawBorder()
{
    const EdgeRect whole{0, 0, WidthValue, HeightValue};
    switch (BorderValue) {
    case boSingle:
        Surface->Frame3D(whole, clWindowFrame, clWindowFrame);
        break;
    case boRaised:
        Surface->Frame3D(whole, clBtnHighlight, clBtnShadow);
        break;
    case boLowered:
        Surface->Frame3D(whole, clBtnShadow, clBtnHighlight);
        break;
    case boNone:
        break;
    }
}

void YearCalendar::DrawSeparators()
{
    // A single border already draws a flat edge, so the blocks get flat
    // lines to match it.
    if (Ctl3DValue && BorderValue != boSingle)
        DrawMonthFrames();
    else
        DrawLines();
}

void YearCalendar::DrawMonthFrames()
{
    Canvas& canvas = *Surface;
    const int x0 = HorzMonthGapValue / 2;
    const int y0 = VertMonthGapValue / 2;
    // Half the blank space between two neighbouring months, which is the month gap plus the last
    // column's day gap. With gaps of 10 and 4, an edge sits 7 before the next month's origin.
    const int dx = (HorzMonthGapValue + HorzDayGapValue) / 2;
    const int dy = (VertMonthGapValue + VertDayGapValue) / 2;
    const int rows = 12 / NumColumnsValue;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= NumColumnsValue; ++c) {
            const EdgeRect block{(c - 1) * MonthWidth() - dx + x0, (r - 1) * MonthHeight() - dy + y0,
                                 c * MonthWidth() - dx + x0, r * MonthHeight() - dy + y0};
            if (CurMonthModeValue == mmBackground) {
                const int m = (r - 1) * NumColumnsValue + c;
                if (m == TodayMonthValue && YearValue == TodayYearValue) {
                    canvas.SetBrushColor(CurMonthColorValue);
                    canvas.FillRect(block);
                } else {
                    // Puts the brush back after the current month's block has changed it.
                    canvas.SetBrushColor(ColorValue);
                }
            }
            if (BorderValue == boRaised)
                canvas.Frame3D(block, clBtnHighlight, clBtnShadow);
            else
                canvas.Frame3D(block, clBtnShadow, clBtnHighlight);
        }
    }
    // Without a border the blocks' outer edges would frame the control
    // anyway; paint them over in the background colour.
    if (BorderValue == boNone)
        canvas.Frame3D({0, 0, WidthValue, HeightValue}, ColorValue, ColorValue);
}

void YearCalendar::DrawLines()
{
    Canvas& canvas = *Surface;
    const int x0 = HorzMonthGapValue / 2;
    const int y0 = VertMonthGapValue / 2;
    const int dx = (HorzMonthGapValue + HorzDayGapValue) / 2;
    const int dy = (VertMonthGapValue + VertDayGapValue) / 2;
    canvas.SetPenColor(LineColorValue);
    // There is one line fewer than there are columns or rows: 4 columns give 3 upright lines and,
    // with 12 / 4 = 3 rows, 2 level ones. The ends stop one short of the edge, where the border is
    // drawn.
    for (int k = 1; k <= NumColumnsValue - 1; ++k) {
        const int xk = k * MonthWidth() - dx + x0;
        canvas.MoveTo(xk, 1);
        canvas.LineTo(xk, HeightValue - 1);
    }
    for (int k = 1; k <= 12 / NumColumnsValue - 1; ++k) {
        const int yk = k * MonthHeight() - dy + y0 - 1;
        canvas.MoveTo(1, yk);
        canvas.LineTo(WidthValue - 1, yk);
    }
}

void YearCalendar::DrawMonth(int m, int x, int y)
{
    if (Surface == nullptr || m < 1 || m > 12)
        return;
    Canvas& canvas = *Surface;
    const LocaleValues& locale = CurrentLocale();
    const int w = DigitWidthValue;
    const int col = DayColumnWidth();

    ColorNumber titleColor = MonthColorValue;
    const bool current = m == TodayMonthValue && YearValue == TodayYearValue;
    // The current month stands out either by its background or by its title colour, never both.
    // The brush matches the block colour that DrawMonthFrames uses.
    if (CurMonthModeValue == mmBackground)
        canvas.SetBrushColor(current ? CurMonthColorValue : ColorValue);
    else if (current)
        titleColor = CurMonthColorValue;

    ::Font& font = canvas.Font();
    font.SetStyle(FontValue.Style());
    font.SetColor(titleColor);
    // The width the numbers really cover, without the gap after the seventh column, so the year
    // ends flush with the last digits.
    const int span = 7 * col - HorzDayGapValue;
    const std::string& title = locale.MonthNames[m - 1];
    if (DisplayYearValue) {
        const std::string year = std::to_string(YearValue);
        canvas.TextOut(x + span - canvas.TextWidth(year), y, year);
        canvas.TextOut(x, y, title);
    } else {
        canvas.TextOut(x + (span - canvas.TextWidth(title)) / 2, y, title);
    }

    // Only the title takes the style of the calendar's font; letters and numbers are drawn plain.
    font.SetStyle({});
    font.SetColor(WeekColorValue);
    const int y1 = y + RowHeight();
    const auto firstDay = static_cast<std::size_t>(StartingDayValue);
    for (std::size_t i = 0; i < 7; ++i)
        canvas.TextOut(x + w + static_cast<int>(i) * col, y1,
                       FirstCharacter(locale.DayAbbreviations[(firstDay + i) % 7]));

    // This has to come before FirstColumn and MonthDays, which need a year that has dates.
    if (!YearHasDates())
        return;
    const bool sundayFirst = StartingDayValue == FirstDayOfWeek::Sunday;
    // With Sunday first the weekend falls in columns 1 and 7, otherwise in 6 and 7.
    const int sundayColumn = sundayFirst ? 1 : 7;
    const int saturdayColumn = sundayFirst ? 7 : 6;
    int column = FirstColumn(m);
    int rowTop = y1 + RowHeight();
    const int days = MonthDays(YearValue, m);
    for (int d = 1; d <= days; ++d) {
        // Today's colour wins over the weekend colours, so a Sunday that is today is drawn as
        // today.
        ColorNumber color = FontValue.Color();
        if (YearValue == TodayYearValue && m == TodayMonthValue && d == TodayDayValue)
            color = CurDayColorValue;
        else if (column == sundayColumn)
            color = SundayColorValue;
        else if (column == saturdayColumn)
            color = SaturdayColorValue;
        font.SetColor(color);
        // Numbers sit right-aligned in a two-digit field.
        canvas.TextOut(x + (column - 1) * col + (d < 10 ? w : 0), rowTop, std::to_string(d));
        // Wraps after the seventh column; a month that starts in column 6 puts the 3rd in column 1
        // of the next row.
        if (++column > 7) {
            column = 1;
            rowTop += RowHeight();
        }
    }
}
