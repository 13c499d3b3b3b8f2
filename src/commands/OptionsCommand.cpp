/*
 * Applies the stored first weekday, Monday unless it is 1, and the week column, keeping the
 * calendar's other options.
 */
#include "commands/OptionsCommand.h"

void ApplyOptionsToCalendar(const UserSettings& settings, MonthCalendar& calendar)
{
    calendar.SetFirstDayOfWeek(settings.FirstDay == 1 ? fdSunday : fdMonday);
    const CalendarOptions options = calendar.Options();
    calendar.SetOptions(settings.ShowWeekNumbers ? options.With(coShowWeeks) : options.Without(coShowWeeks));
}
