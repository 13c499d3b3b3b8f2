#pragma once
#include "monthcal/MonthCalendar.h"
#include "settings/Settings.h"

// What the Options command applies to the main calendar once the dialog has
// closed: the first day of the week and the week-number column. The
// window keeps its width and the status bar stays as it is.
void ApplyOptionsToCalendar(const UserSettings& settings, MonthCalendar& calendar);
