#include "commands/OptionsCommand.h"

void ApplyOptionsToCalendar(const TSettings& settings, TmxCalendar& calendar)
{
    calendar.SetFirstDayOfWeek(settings.Fdow == 1 ? fdSunday : fdMonday);
    const TmxCalendarOptions options = calendar.Options();
    calendar.SetOptions(settings.ShowWkNums ? options.With(coShowWeeks) : options.Without(coShowWeeks));
}
