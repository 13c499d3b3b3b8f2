#pragma once
#include "date/DateTime.h"
#include "holidays/HolidayImport.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A command-line import handed to the Miravel that runs for the same
// settings file, so that its close does not write the old list over the
// import. The messages are single lines of text; carrying them is the
// single-instance channel's business, reading and answering them is here.

// What the command line hands over: the settings file it would have
// written (its full path) and the days it read.
struct HandedHolidays {
    std::string SettingsFile;
    std::vector<DateTime> Dates;
    bool operator==(const HandedHolidays&) const = default;
};

// The request line, ending in "\n".
std::string HolidayHandoffRequest(const HandedHolidays& handed);
// The request read back; nothing for a line that is no such request, or
// that carries more days than one import takes (MaxHolidayDates).
std::optional<HandedHolidays> ReadHolidayHandoffRequest(const std::string& line);

// The running side's answer to a request line: the merge's counts when the
// request names its own settings file (`merge` merges the days and says
// what it did), a refusal when it names another; nothing when the line is
// no handoff request at all.
std::optional<std::string>
AnswerHolidayHandoff(const std::string& line, const std::string& ownSettingsFile,
                     const std::function<HolidayMergeCounts(const std::vector<DateTime>&)>& merge);

// The counts from an answer line; nothing when the answer is a refusal or
// no answer of this kind.
std::optional<HolidayMergeCounts> ReadHolidayHandoffAnswer(const std::string& line);
