#pragma once
#include <optional>

// "miravel --import-holidays FILE.ics [FIRST_YEAR [LAST_YEAR]]": merges the
// holidays of an iCalendar file into the excluded dates of the settings
// file that the program itself would use (settings/SettingsLocation.h),
// without a display, and states the counts on standard output. Returns the
// exit status, or none when the command line asks for something else.
std::optional<int> RunHolidayImportCommand(int argc, char** argv);
