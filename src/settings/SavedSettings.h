#pragma once
#include "settings/Settings.h"

#include <string>
#include <vector>

// What the settings file keeps of a run: the options, the excluded weekend
// days and the listed dates.
struct SavedSettings {
    UserSettings Settings;
    int WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    // The lines of the settings file's list of excluded dates, as they
    // stand (date/ListedDate.h says which hold what date).
    std::vector<std::string> ExclusionDates;
    // Sections of the settings file that are neither [Settings] nor
    // [Exclusions], their section lines included, kept to be written back.
    std::vector<std::string> OtherSectionLines;
};
