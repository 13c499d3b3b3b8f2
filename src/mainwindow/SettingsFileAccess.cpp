/*
 * Passes the window's place and the calendar's colours and fonts between the settings file and the
 * live objects, holding only references to both, which must outlive it.
 */
#include "mainwindow/SettingsFileAccess.h"

#include "commands/CalendarStyleAccess.h"
#include "monthcal/MonthCalendar.h"

#include <utility>

SettingsFileAccess::SettingsFileAccess(QWidget& window, MonthCalendar& calendar)
    : Window(window)
    , Calendar(calendar)
{
}

void SettingsFileAccess::KeepStoredPlace(QPoint stored, QPoint shownAt)
{
    StoredPlace = stored;
    ShownAt = shownAt;
}

void SettingsFileAccess::KeepPlaceAsRead(QPoint stored)
{
    StoredPlace = stored;
    // Without a shown place there is nothing to compare with, so the stored place wins even after
    // a move.
    ShownAt.reset();
}

QPoint SettingsFileAccess::PlaceToWrite() const
{
    // Stored (2000, 50) and shown at (100, 100): still at (100, 100) writes 2000 and 50, while a
    // move to (120, 100) writes 120 and 100.
    const bool keep = StoredPlace && (!ShownAt || Window.pos() == *ShownAt);
    return keep ? *StoredPlace : Window.pos();
}

int SettingsFileAccess::WindowLeft() const
{
    return PlaceToWrite().x();
}

int SettingsFileAccess::WindowTop() const
{
    return PlaceToWrite().y();
}

void SettingsFileAccess::SetWindowLeft(int left)
{
    Window.move(left, Window.y());
}

void SettingsFileAccess::SetWindowTop(int top)
{
    Window.move(Window.x(), top);
}

ColorNumber SettingsFileAccess::CalendarColor(CalendarStyle style) const
{
    return CalendarStyleColor(Calendar, style);
}

void SettingsFileAccess::SetCalendarColor(CalendarStyle style, ColorNumber color)
{
    SetCalendarStyleColor(Calendar, style, color);
}

Font& SettingsFileAccess::CalendarFont(CalendarStyle style)
{
    return CalendarStyleFont(Calendar, style);
}

const Font& SettingsFileAccess::CalendarFont(CalendarStyle style) const
{
    return CalendarStyleFont(std::as_const(Calendar), style);
}
