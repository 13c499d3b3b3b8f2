#pragma once
// The library's own view of one iCalendar event; only the holidays
// library's sources include it, so nothing else sees libical.
#include "holidays/HolidayDays.h"
#include "holidays/HolidayYears.h"

#include <libical/ical.h>

#include <cstdint>
#include <string>
#include <vector>

// A file's text as it may appear in a message: control characters blanked,
// cut to about `limit` bytes.
std::string ShownText(const std::string& text, size_t limit);

// "The event "Summary"" for messages, by its summary, else its UID.
std::string EventLabel(icalcomponent* event);

// What the whole import may spend on expanding recurrences.
class RecurrenceBudget {
public:
    explicit RecurrenceBudget(const HolidayYears& years)
        : Years(years)
    {
    }
    // Counts one step of a rule of the event; raises HolidayImportError
    // once the import has taken MaxRecurrenceSteps.
    void Step(icalcomponent* event);

private:
    HolidayYears Years;
    int64_t Steps = 0;
};

// Adds the days of one event within the years: its start, its extra dates
// and the repetitions of its rules, less the instances it leaves out and
// those that other events of the file replace. Raises HolidayImportError
// for an event without a start, with a date that does not exist, that
// ends before it starts, or whose rule cannot be expanded.
void AddEventDays(icalcomponent* event, const std::vector<icaltimetype>& replaced, HolidayDays& days,
                  RecurrenceBudget& budget);
