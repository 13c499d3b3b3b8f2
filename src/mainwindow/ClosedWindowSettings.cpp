#include "mainwindow/ClosedWindowSettings.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/MonthCalendar1Design.h"
#include "mainwindow/SettingsFileAccess.h"

ClosedWindowSettings::ClosedWindowSettings()
    : Left(TForm1::DesignLeft)
    , Top(TForm1::DesignTop)
{
    ApplyMonthCalendar1Design(Calendar);
}

TColor ClosedWindowSettings::CalendarColor(CalendarStyle style) const
{
    return CalendarStyleColor(Calendar, style);
}

void ClosedWindowSettings::SetCalendarColor(CalendarStyle style, TColor color)
{
    SetCalendarStyleColor(Calendar, style, color);
}

Font& ClosedWindowSettings::CalendarFont(CalendarStyle style)
{
    return const_cast<Font&>(CalendarStyleFont(Calendar, style));
}

const Font& ClosedWindowSettings::CalendarFont(CalendarStyle style) const
{
    return CalendarStyleFont(Calendar, style);
}
