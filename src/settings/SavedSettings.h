#pragma once
#include "settings/Settings.h"

#include <string>
#include <vector>

// What the settings file keeps of a run: the options, the excluded weekend
// days and the listed dates.
struct SavedSettings {
    UserSettings Settings;
    int WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    std::vector<std::string> ExclusionDates;  // dates in the short date picture
};
