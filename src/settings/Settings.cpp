#include "settings/Settings.h"

void ApplyCreationDefaults(UserSettings& settings)
{
    const bool weekButton = settings.StepInWeeks;
    settings = UserSettings{};
    settings.StepInWeeks = weekButton;
}
