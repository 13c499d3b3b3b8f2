/*
 * Maps a CalendarStyle value to the matching colour or font of a month calendar, so callers can
 * pick a look by value instead of naming a getter or setter. The reading functions and the colour
 * setter each switch over the same six styles, so a new style needs a case in all three.
 */
#include "commands/CalendarStyleAccess.h"

#include <utility>

ColorNumber CalendarStyleColor(const MonthCalendar& calendar, CalendarStyle style)
{
    switch (style) {
    case CalendarStyle::Today:
        return calendar.TodayColor();
    case CalendarStyle::WeekNumbers:
        return calendar.WeekColor();
    case CalendarStyle::DayNames:
        return calendar.DayNameColor();
    case CalendarStyle::Weekdays:
        return calendar.DayColor();
    case CalendarStyle::Weekends:
        return calendar.WeekEndColor();
    case CalendarStyle::Indirect:
        return calendar.IndirectColor();
    }
    // A value outside the listed styles reads as the weekday colour.
    return calendar.DayColor();
}

void SetCalendarStyleColor(MonthCalendar& calendar, CalendarStyle style, ColorNumber color)
{
    // Here an unlisted value changes nothing, whereas the getter falls back to weekdays.
    switch (style) {
    case CalendarStyle::Today:
        calendar.SetTodayColor(color);
        break;
    case CalendarStyle::WeekNumbers:
        calendar.SetWeekColor(color);
        break;
    case CalendarStyle::DayNames:
        calendar.SetDayNameColor(color);
        break;
    case CalendarStyle::Weekdays:
        calendar.SetDayColor(color);
        break;
    case CalendarStyle::Weekends:
        calendar.SetWeekEndColor(color);
        break;
    case CalendarStyle::Indirect:
        calendar.SetIndirectColor(color);
        break;
    }
}

const Font& CalendarStyleFont(const MonthCalendar& calendar, CalendarStyle style)
{
    switch (style) {
    case CalendarStyle::Today:
        return calendar.TodayFont();
    case CalendarStyle::WeekNumbers:
        return calendar.WeeksFont();
    case CalendarStyle::DayNames:
        return calendar.WeekDaysFont();
    case CalendarStyle::Weekdays:
        return calendar.DayFont();
    case CalendarStyle::Weekends:
        return calendar.WeekEndFont();
    case CalendarStyle::Indirect:
        return calendar.IndirectFont();
    }
    return calendar.DayFont();
}

Font& CalendarStyleFont(MonthCalendar& calendar, CalendarStyle style)
{
    // as_const selects the const overload; without it this function would call itself endlessly.
    // The cast then lets the caller change the very font that overload refers to.
    return const_cast<Font&>(CalendarStyleFont(std::as_const(calendar), style));
}
