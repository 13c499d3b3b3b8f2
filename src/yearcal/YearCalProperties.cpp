/*
 * Applies property changes to the year calendar and repaints it where needed. Most setters hand
 * their value to Store, which drops an unchanged one and otherwise writes the field and repaints;
 * SetYear makes its own comparison and SetBorder only writes. A value outside a setter's limits is
 * ignored without an error, so the old one stays. Repaint does nothing until SetCanvas has
 * supplied a surface.
 */
#include "yearcal/YearCalendar.h"

namespace {

bool InByteRange(int value, int lowest)
{
    return value >= lowest && value <= 255;
}

}  // namespace

YearCalendar::YearCalendar()
{
    FontValue.SetColor(clBlack);
    // Assigned after the colour is set, so that first change does not call back. The lambda keeps
    // this object's address, so a copied callback would still repaint the original calendar.
    FontValue.OnChange = [this] { Repaint(); };
}

void YearCalendar::SetCanvas(Canvas* canvas)
{
    Surface = canvas;
    Repaint();
}

// T is deduced from both arguments, so field and value must have the same type. The field is
// written before the repaint, so the paint sees the new value.
template <typename T> void YearCalendar::Store(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    Repaint();
}

void YearCalendar::SetColor(ColorNumber color)
{
    Store(ColorValue, color);
}
void YearCalendar::SetDisplayYear(bool on)
{
    Store(DisplayYearValue, on);
}
void YearCalendar::SetCtl3D(bool on)
{
    Store(Ctl3DValue, on);
}
void YearCalendar::SetMonthColor(ColorNumber color)
{
    Store(MonthColorValue, color);
}
void YearCalendar::SetCurMonthColor(ColorNumber color)
{
    Store(CurMonthColorValue, color);
}
void YearCalendar::SetCurMonthMode(MonthMode mode)
{
    Store(CurMonthModeValue, mode);
}
void YearCalendar::SetSaturdayColor(ColorNumber color)
{
    Store(SaturdayColorValue, color);
}
void YearCalendar::SetSundayColor(ColorNumber color)
{
    Store(SundayColorValue, color);
}
void YearCalendar::SetWeekColor(ColorNumber color)
{
    Store(WeekColorValue, color);
}
void YearCalendar::SetCurDayColor(ColorNumber color)
{
    Store(CurDayColorValue, color);
}
void YearCalendar::SetLineColor(ColorNumber color)
{
    Store(LineColorValue, color);
}
void YearCalendar::SetLines(bool on)
{
    Store(LinesValue, on);
}
void YearCalendar::SetStartingDay(FirstDayOfWeek day)
{
    Store(StartingDayValue, day);
}

void YearCalendar::SetNumColumns(int columns)
{
    // Only counts that divide twelve months into full rows.
    if (columns == 1 || columns == 2 || columns == 3 || columns == 4 || columns == 6)
        Store(NumColumnsValue, columns);
}

void YearCalendar::SetYear(int32_t year)
{
    // Compared before the two-digit rule, so 98 still repaints a 1998 calendar.
    if (year == YearValue)
        return;
    // Every year below 100 gets 1900 added, zero and negatives included: 5 becomes 1905 and -1
    // becomes 1899.
    YearValue = ShownYear(year);
    Repaint();
}

void YearCalendar::SetVertDayGap(int gap)
{
    // Zero is accepted here, while the other gaps start at 1 or 2.
    if (gap >= 0 && gap <= 50)
        Store(VertDayGapValue, gap);
}

void YearCalendar::SetHorzDayGap(int gap)
{
    if (InByteRange(gap, 1))
        Store(HorzDayGapValue, gap);
}

void YearCalendar::SetVertMonthGap(int gap)
{
    if (InByteRange(gap, 2))
        Store(VertMonthGapValue, gap);
}

void YearCalendar::SetHorzMonthGap(int gap)
{
    if (InByteRange(gap, 2))
        Store(HorzMonthGapValue, gap);
}

void YearCalendar::SetBorder(YearCalBorder border)
{
    // Seen at the next paint; nothing is redrawn now.
    BorderValue = border;
}

void YearCalendar::Repaint()
{
    // Without a canvas the setters only store, so properties can be set first and show together
    // once SetCanvas paints.
    if (Surface != nullptr)
        Paint();
}
