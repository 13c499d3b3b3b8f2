/*
 * Gives a year calendar its fonts, colours, gaps, columns and week start by passing constants to
 * its setters, without regard to what was set before.
 */
#include "commands/YearViewDesign.h"

#include "yearcal/YearCalendar.h"

void ApplyYearViewDesign(YearCalendar& calendar)
{
    // 8 points are the designed 11 pixels on a 96-dpi screen.
    calendar.SetFont(Font("Tahoma", 8, clBlack));
    calendar.SetColor(clWhite);
    calendar.SetDisplayYear(false);
    calendar.SetMonthColor(RGBColor(0, 0, 128));
    calendar.SetCurMonthColor(RGBColor(0, 0, 255));
    calendar.SetCurMonthMode(mmForeground);
    calendar.SetSaturdayColor(clBlack);
    calendar.SetSundayColor(RGBColor(255, 0, 0));
    calendar.SetWeekColor(RGBColor(128, 0, 0));
    // The same blue as the current month's; change both calls to keep them matching.
    calendar.SetCurDayColor(RGBColor(0, 0, 255));
    calendar.SetLineColor(clBlack);
    calendar.SetNumColumns(3);
    calendar.SetVertDayGap(0);
    calendar.SetHorzDayGap(7);
    calendar.SetVertMonthGap(8);
    calendar.SetHorzMonthGap(10);
    calendar.SetLines(true);
    calendar.SetBorder(boLowered);
    // Replaces an earlier choice of starting day, so a different one has to be set after this
    // call.
    calendar.SetStartingDay(FirstDayOfWeek::Sunday);
}
