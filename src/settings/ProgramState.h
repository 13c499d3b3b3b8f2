#pragma once
#include "date/DateTime.h"
#include "datetools/ExclusionCache.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

// The process-wide state of one run, owned by the application object and
// handed to whoever needs it, so every test starts from fresh state.
struct ProgramState {
    UserSettings Settings;
    int WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    std::vector<std::string> ExclusionDates;  // dates in the short date picture
    // The exclusion rule's parsed list, remade when its inputs change.
    ExclusionCache ExclusionDatesCache;

    // The day of the year and week number of the main calendar's date.
    std::string DayOfYearText;
    std::string WeekNumberText;

    // Span measurement.
    bool SpanSelecting = false;
    DateTime SpanStart = 0;
    DateTime SpanEnd = 0;
    bool InclusiveNext = false;
    double LastSpanDays = 0;
    std::string LastSpanText;  // the right panel as the span last left it

    bool AnnualWindowShown = false;
    int LastIconDay = 0;
};
