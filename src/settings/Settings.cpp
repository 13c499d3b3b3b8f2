#include "settings/Settings.h"

void ApplyCreationDefaults(TSettings& settings)
{
    const bool weekButton = settings.WeekButton;
    settings = TSettings{};
    settings.WeekButton = weekButton;
}
