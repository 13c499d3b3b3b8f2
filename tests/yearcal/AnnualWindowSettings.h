#pragma once
#include "commands/YearViewDesign.h"
#include "yearcal/YearCalendar.h"

// The settings the annual window gives its year calendar.
inline void ApplyAnnualWindowSettings(YearCalendar& calendar)
{
    ApplyYearViewDesign(calendar);
}
