#include "datetools/ExcludedDay.h"

#include "settings/ProgramState.h"

#include <cmath>

bool IsExcludedDay(ProgramState& state, TDateTime date)
{
    const int weekday = WeekdayNumber(date);
    if ((weekday == 7 && (state.WeekendExclusion & ExcludeSaturday) != 0) ||
        (weekday == 1 && (state.WeekendExclusion & ExcludeSunday) != 0))
        return true;
    if (state.ExclusionDates.empty())
        return false;
    const ExclusionTable& table = state.ExclusionDatesCache.Current(state.WeekendExclusion, state.ExclusionDates);
    table.ThrowEntryError();
    // Listed dates are whole days; a date with a time of day equals none.
    if (date != std::trunc(date))
        return false;
    return table.IsExcluded(WholeDays(date));
}
