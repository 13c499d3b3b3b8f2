#pragma once
#include "date/DateTime.h"
#include "holidays/HolidayYears.h"

#include <cstdint>
#include <filesystem>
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

// The days, sorted and each once, as dates without a time of day. Raises
// HolidayImportError when the text is no iCalendar, is cut short, or holds
// an event whose dates or recurrence do not read; then no day is returned.
// The years must have passed CheckHolidayYears.
std::vector<TDateTime> HolidayDatesFromText(std::string_view text, const HolidayYears& years);

// The same for a file; also refuses a file that cannot be read or is
// larger than MaxHolidayFileBytes. Checks the years first.
std::vector<TDateTime> ReadHolidayFile(const std::filesystem::path& file, const HolidayYears& years);
