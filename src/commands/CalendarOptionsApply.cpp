/*
 * Applies two user settings to a month calendar, building on its current options so that only
 * coShowWeeks changes.
 */
#include "commands/CalendarOptionsApply.h"

void ApplyOptionsToCalendar(const UserSettings& settings, MonthCalendar& calendar)
{
    calendar.SetFirstDayOfWeek(FirstDayOfWeekIn(settings));
    const CalendarOptions options = calendar.Options();
    calendar.SetOptions(settings.ShowWeekNumbers ? options.With(coShowWeeks) : options.Without(coShowWeeks));
}
