#pragma once
#include "commands/DRYearCal1Design.h"
#include "yearcal/TDRYearCal.h"

// The settings the annual window gives its year calendar.
inline void ApplyAnnualWindowSettings(TDRYearCal& calendar)
{
    ApplyDRYearCal1Design(calendar);
}
