#pragma once
#include "monthcal/Calendar.h"
#include "settings/SettingsFile.h"

// The month grid's colour and font of each of the six looks the settings
// file keeps and the options dialog edits.
TColor CalendarStyleColor(const TmxCalendar& calendar, CalendarStyle style);
void SetCalendarStyleColor(TmxCalendar& calendar, CalendarStyle style, TColor color);
const Font& CalendarStyleFont(const TmxCalendar& calendar, CalendarStyle style);
Font& CalendarStyleFont(TmxCalendar& calendar, CalendarStyle style);
