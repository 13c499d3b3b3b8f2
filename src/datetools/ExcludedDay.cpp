/*
 * Tests the weekend bits first and the listed dates second, so an excluded weekend day or an empty
 * list is answered without touching the cache. The state is not const because asking the cache for
 * its table may rebuild it.
 */
#include "datetools/ExcludedDay.h"

#include "datetools/ProgramState.h"

#include <cmath>

namespace {

bool IsExcludedWeekend(const ProgramState& state, DateTime date)
{
    const int weekday = WeekdayNumber(date);
    return (weekday == 7 && (state.WeekendExclusion & ExcludeSaturday) != 0) ||
           (weekday == 1 && (state.WeekendExclusion & ExcludeSunday) != 0);
}

}  // namespace

bool IsExcludedDay(ProgramState& state, DateTime date)
{
    if (IsExcludedWeekend(state, date))
        return true;
    if (state.ExclusionDates.empty())
        return false;
    const ExclusionTable& table = state.ExclusionDatesCache.Current(state.WeekendExclusion, state.ExclusionDates);
    // Listed dates are whole days; a date with a time of day equals none.
    if (date != std::trunc(date))
        return false;
    return table.IsExcluded(WholeDays(date));
}

DayExclusion ExclusionOf(ProgramState& state, DateTime date)
{
    if (IsExcludedWeekend(state, date))
        return DayExclusion::Weekend;
    if (state.ExclusionDates.empty())
        return DayExclusion::None;
    const ExclusionTable& table = state.ExclusionDatesCache.Current(state.WeekendExclusion, state.ExclusionDates);
    // Listed dates are kept as whole days, so 100.5 does not match a listed 100.
    if (date != std::trunc(date))
        return DayExclusion::None;
    // The table tests the weekend bits too, but such days have returned already, so true here
    // means a listed date.
    return table.IsExcluded(WholeDays(date)) ? DayExclusion::ListedDate : DayExclusion::None;
}
