#pragma once
#include "date/DateTime.h"
#include "holidays/HolidayYears.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Public holidays read from iCalendar (.ics) files: every day an event
// covers within the chosen years, all-day events and the whole days that
// timed events touch alike, with recurring events expanded over those years
// only. Times are taken as the file writes them, without moving them into
// another time zone.

// Holiday calendars are a few kilobytes; a file past this size is refused
// rather than read.
inline constexpr std::uintmax_t MaxHolidayFileBytes = 4 * 1024 * 1024;
// Recurrences are expanded a step at a time; an import that needs more
// steps than this (a rule repeating every day for centuries) is refused.
inline constexpr int64_t MaxRecurrenceSteps = 200'000;
// At most this many days come out of one import.
inline constexpr int64_t MaxHolidayDates = 100'000;
// The iCalendar library expands recurrences up to the end of this year.
inline constexpr int LastExpandableYear = 2582;

// What a holidays file gave.
struct HolidayReading {
    // The days, sorted and each once, as dates without a time of day.
    std::vector<DateTime> Dates;
    // What was left out, one entry each: an event whose own dates or rules
    // do not read (""Summary" (2019-05-01): ends before it starts"), and
    // END lines that closed nothing ("2 stray END:VEVENT lines").
    std::vector<std::string> Skipped;
    // The years in which the events read start, first and last (0 when no
    // event was read), so an import that finds no day in the years chosen
    // can say where the file's events lie.
    int FirstStartYear = 0;
    int LastStartYear = 0;
};

// Reads every event whose dates can be read; damage in the parts the import
// does not use (DTSTAMP, DESCRIPTION, CREATED, alarms, time zones) is left
// alone. Raises HolidayImportError, returning no day, when the text is no
// iCalendar, is cut short, holds events of which none can be read, or asks
// for more than the limits above. The years must have passed
// CheckHolidayYears.
HolidayReading HolidayDatesFromText(std::string_view text, const HolidayYears& years);

// The same for a file; also refuses a file that cannot be read or is
// larger than MaxHolidayFileBytes. Checks the years first.
HolidayReading ReadHolidayFile(const std::filesystem::path& file, const HolidayYears& years);
