#include "yearcal/TDRYearCal.h"

namespace {

bool InByteRange(int value, int lowest)
{
    return value >= lowest && value <= 255;
}

}  // namespace

TDRYearCal::TDRYearCal()
{
    FontValue.SetColor(clBlack);
    FontValue.OnChange = [this] { Repaint(); };
}

void TDRYearCal::SetCanvas(Canvas* canvas)
{
    Surface = canvas;
    Repaint();
}

template <typename T> void TDRYearCal::Store(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    Repaint();
}

void TDRYearCal::SetColor(TColor color)
{
    Store(ColorValue, color);
}
void TDRYearCal::SetDisplayYear(bool on)
{
    Store(DisplayYearValue, on);
}
void TDRYearCal::SetCtl3D(bool on)
{
    Store(Ctl3DValue, on);
}
void TDRYearCal::SetMonthColor(TColor color)
{
    Store(MonthColorValue, color);
}
void TDRYearCal::SetCurMonthColor(TColor color)
{
    Store(CurMonthColorValue, color);
}
void TDRYearCal::SetCurMonthMode(TMonthMode mode)
{
    Store(CurMonthModeValue, mode);
}
void TDRYearCal::SetSaturdayColor(TColor color)
{
    Store(SaturdayColorValue, color);
}
void TDRYearCal::SetSundayColor(TColor color)
{
    Store(SundayColorValue, color);
}
void TDRYearCal::SetWeekColor(TColor color)
{
    Store(WeekColorValue, color);
}
void TDRYearCal::SetCurDayColor(TColor color)
{
    Store(CurDayColorValue, color);
}
void TDRYearCal::SetLineColor(TColor color)
{
    Store(LineColorValue, color);
}
void TDRYearCal::SetLines(bool on)
{
    Store(LinesValue, on);
}
void TDRYearCal::SetStartingDay(TStartDay day)
{
    Store(StartingDayValue, day);
}

void TDRYearCal::SetNumColumns(int columns)
{
    // Only counts that divide twelve months into full rows.
    if (columns == 1 || columns == 2 || columns == 3 || columns == 4 || columns == 6)
        Store(NumColumnsValue, columns);
}

void TDRYearCal::SetYear(int32_t year)
{
    // Compared before the two-digit rule, so 98 still repaints a 1998 calendar.
    if (year == YearValue)
        return;
    YearValue = ShownYear(year);
    Repaint();
}

void TDRYearCal::SetVertDayGap(int gap)
{
    if (gap >= 0 && gap <= 50)
        Store(VertDayGapValue, gap);
}

void TDRYearCal::SetHorzDayGap(int gap)
{
    if (InByteRange(gap, 1))
        Store(HorzDayGapValue, gap);
}

void TDRYearCal::SetVertMonthGap(int gap)
{
    if (InByteRange(gap, 2))
        Store(VertMonthGapValue, gap);
}

void TDRYearCal::SetHorzMonthGap(int gap)
{
    if (InByteRange(gap, 2))
        Store(HorzMonthGapValue, gap);
}

void TDRYearCal::SetBorder(TDRBorder border)
{
    // Seen at the next paint; nothing is redrawn now.
    BorderValue = border;
}

void TDRYearCal::Repaint()
{
    if (Surface != nullptr)
        Paint();
}
