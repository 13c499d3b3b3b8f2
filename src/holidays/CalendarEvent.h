#pragma once
// The library's own view of one iCalendar event; only the holidays
// library's sources include it, so nothing else sees libical.
#include "holidays/HolidayDays.h"
#include "holidays/HolidayYears.h"

#include <libical/ical.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Why one event's own dates or rules cannot be read ("ends before it
// starts"); the event is skipped, the rest of the file is read.
class EventUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file's text as it may appear in a message: control characters blanked,
// cut to about `limit` bytes.
std::string ShownText(const std::string& text, size_t limit);

// "The event "Summary"" for messages, by its summary, else its UID.
std::string EventLabel(icalcomponent* event);

// The event in a list of skipped ones: ""Summary" (2019-05-01)", by its
// summary or UID and the start as the file writes it.
std::string SkippedEventName(icalcomponent* event);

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
// those that other events of the file replace. Raises EventUnreadable,
// adding nothing, for an event without a start, with a date that does not
// exist, that ends before it starts, or whose rule cannot be expanded;
// HolidayImportError when the import as a whole cannot go on (the years
// lie past what recurrences can be expanded to, or the budget is spent).
void AddEventDays(icalcomponent* event, const std::vector<icaltimetype>& replaced, HolidayDays& days,
                  RecurrenceBudget& budget);
