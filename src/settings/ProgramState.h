#pragma once
#include "settings/Settings.h"

#include <string>
#include <vector>

// The process-wide state of one run, owned by the application object and
// handed to whoever needs it, so every test starts from fresh state.
struct ProgramState {
    TSettings Settings;
    int WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    std::vector<std::string> ExclusionDates;  // dates in the short date picture

    // The day of the year and week number of the main calendar's date.
    std::string DayOfYearText;
    std::string WeekNumberText;

    // Span measurement.
    bool SpanSelecting = false;
    bool InclusiveNext = false;
    double LastSpanDays = 0;

    bool AnnualWindowShown = false;
    int LastIconDay = 0;
};
