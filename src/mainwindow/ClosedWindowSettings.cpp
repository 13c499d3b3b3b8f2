/*
 * Holds a window place and a month grid without showing either, starting from the design values
 * and passing colour and font requests on to the grid's style functions.
 */
#include "mainwindow/ClosedWindowSettings.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/MonthViewDesign.h"
#include "mainwindow/SettingsFileAccess.h"

ClosedWindowSettings::ClosedWindowSettings()
    : Left(MainWindow::DesignLeft)
    , Top(MainWindow::DesignTop)
{
    ApplyMonthViewDesign(Calendar);
}

ColorNumber ClosedWindowSettings::CalendarColor(CalendarStyle style) const
{
    return CalendarStyleColor(Calendar, style);
}

void ClosedWindowSettings::SetCalendarColor(CalendarStyle style, ColorNumber color)
{
    SetCalendarStyleColor(Calendar, style, color);
}

Font& ClosedWindowSettings::CalendarFont(CalendarStyle style)
{
    // Calendar is not const in this method, so callers may write through the reference.
    return const_cast<Font&>(CalendarStyleFont(Calendar, style));
}

const Font& ClosedWindowSettings::CalendarFont(CalendarStyle style) const
{
    return CalendarStyleFont(Calendar, style);
}
