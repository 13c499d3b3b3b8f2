#pragma once
#include "monthcal/MonthCalendar.h"
#include "settings/SettingsFile.h"

// The month grid's colour and font of each of the six looks the settings
// file keeps and the options dialog edits.
ColorNumber CalendarStyleColor(const MonthCalendar& calendar, CalendarStyle style);
void SetCalendarStyleColor(MonthCalendar& calendar, CalendarStyle style, ColorNumber color);
const Font& CalendarStyleFont(const MonthCalendar& calendar, CalendarStyle style);
Font& CalendarStyleFont(MonthCalendar& calendar, CalendarStyle style);
