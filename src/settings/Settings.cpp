/*
 * Derives the week conventions from the stored options and resets those options to their defaults.
 */
#include "settings/Settings.h"

void ApplyCreationDefaults(UserSettings& settings)
{
    // Read beforehand, as the assignment replaces the whole struct.
    const bool weekButton = settings.StepInWeeks;
    settings = UserSettings{};
    settings.StepInWeeks = weekButton;
}

int WeekMode(const UserSettings& settings)
{
    return settings.IsoWeek ? 2 : settings.FirstDay;
}

FirstDayOfWeek FirstDayOfWeekIn(const UserSettings& settings)
{
    return settings.FirstDay == 1 ? FirstDayOfWeek::Sunday : FirstDayOfWeek::Monday;
}
