#pragma once
#include "date/DateTime.h"
#include "datetools/ExclusionCache.h"
#include "settings/SavedSettings.h"

#include <string>

// The process-wide state of one run, owned by the application object and
// handed to whoever needs it, so every test starts from fresh state: what
// the settings file keeps, and what the run works out and remembers.
struct ProgramState : SavedSettings {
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
    // The date of the last refresh of the tray icon and the calendar.
    DateTime LastIconDate = 0;
};
