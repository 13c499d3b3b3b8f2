#include "mainwindow/SettingsFileAccess.h"

#include "monthcal/Calendar.h"

#include <utility>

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
    switch (style) {
    case CalendarStyle::Today: return Calendar.TodayColor();
    case CalendarStyle::WeekNumbers: return Calendar.WeekColor();
    case CalendarStyle::DayNames: return Calendar.DayNameColor();
    case CalendarStyle::Weekdays: return Calendar.DayColor();
    case CalendarStyle::Weekends: return Calendar.WeekEndColor();
    case CalendarStyle::Indirect: return Calendar.IndirectColor();
    }
    return Calendar.DayColor();
}

void SettingsFileAccess::SetCalendarColor(CalendarStyle style, TColor color)
{
    switch (style) {
    case CalendarStyle::Today: Calendar.SetTodayColor(color); break;
    case CalendarStyle::WeekNumbers: Calendar.SetWeekColor(color); break;
    case CalendarStyle::DayNames: Calendar.SetDayNameColor(color); break;
    case CalendarStyle::Weekdays: Calendar.SetDayColor(color); break;
    case CalendarStyle::Weekends: Calendar.SetWeekEndColor(color); break;
    case CalendarStyle::Indirect: Calendar.SetIndirectColor(color); break;
    }
}

Font& SettingsFileAccess::CalendarFont(CalendarStyle style)
{
    return const_cast<Font&>(std::as_const(*this).CalendarFont(style));
}

const Font& SettingsFileAccess::CalendarFont(CalendarStyle style) const
{
    const TmxCalendar& calendar = Calendar;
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
