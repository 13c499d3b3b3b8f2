#include "mainwindow/SettingsFileAccess.h"

#include "monthcal/Calendar.h"

SettingsFileAccess::SettingsFileAccess(QWidget& window, TmxCalendar& calendar)
    : Window(window)
    , Calendar(calendar)
{
}

int SettingsFileAccess::WindowLeft() const
{
    return Window.x();
}

int SettingsFileAccess::WindowTop() const
{
    return Window.y();
}

void SettingsFileAccess::SetWindowLeft(int left)
{
    Window.move(left, Window.y());
}

void SettingsFileAccess::SetWindowTop(int top)
{
    Window.move(Window.x(), top);
}

TColor SettingsFileAccess::CalendarColor(CalendarStyle style) const
{
    return CalendarStyleColor(Calendar, style);
}

void SettingsFileAccess::SetCalendarColor(CalendarStyle style, TColor color)
{
    SetCalendarStyleColor(Calendar, style, color);
}

Font& SettingsFileAccess::CalendarFont(CalendarStyle style)
{
    return const_cast<Font&>(CalendarStyleFont(Calendar, style));
}

const Font& SettingsFileAccess::CalendarFont(CalendarStyle style) const
{
    return CalendarStyleFont(Calendar, style);
}

TColor CalendarStyleColor(const TmxCalendar& calendar, CalendarStyle style)
{
    switch (style) {
    case CalendarStyle::Today: return calendar.TodayColor();
    case CalendarStyle::WeekNumbers: return calendar.WeekColor();
    case CalendarStyle::DayNames: return calendar.DayNameColor();
    case CalendarStyle::Weekdays: return calendar.DayColor();
    case CalendarStyle::Weekends: return calendar.WeekEndColor();
    case CalendarStyle::Indirect: return calendar.IndirectColor();
    }
    return calendar.DayColor();
}

void SetCalendarStyleColor(TmxCalendar& calendar, CalendarStyle style, TColor color)
{
    switch (style) {
    case CalendarStyle::Today: calendar.SetTodayColor(color); break;
    case CalendarStyle::WeekNumbers: calendar.SetWeekColor(color); break;
    case CalendarStyle::DayNames: calendar.SetDayNameColor(color); break;
    case CalendarStyle::Weekdays: calendar.SetDayColor(color); break;
    case CalendarStyle::Weekends: calendar.SetWeekEndColor(color); break;
    case CalendarStyle::Indirect: calendar.SetIndirectColor(color); break;
    }
}

const Font& CalendarStyleFont(const TmxCalendar& calendar, CalendarStyle style)
{
    switch (style) {
    case CalendarStyle::Today: return calendar.TodayFont();
    case CalendarStyle::WeekNumbers: return calendar.WeeksFont();
    case CalendarStyle::DayNames: return calendar.WeekDaysFont();
    case CalendarStyle::Weekdays: return calendar.DayFont();
    case CalendarStyle::Weekends: return calendar.WeekEndFont();
    case CalendarStyle::Indirect: return calendar.IndirectFont();
    }
    return calendar.DayFont();
}
