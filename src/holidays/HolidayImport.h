#pragma once
#include "date/DateTime.h"
#include "holidays/HolidayYears.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What merging holidays into the excluded dates did.
struct HolidayMergeCounts {
    size_t Added = 0;
    size_t AlreadyListed = 0;
    bool operator==(const HolidayMergeCounts&) const = default;
};

// Appends each date as the list writes it (date/ListedDate.h), in date
// order, unless an entry that reads as that day is listed already, the
// same rule as adding one date in the options dialog. Counts the dates
// added and those already listed.
HolidayMergeCounts MergeHolidayDates(std::vector<std::string>& exclusionDates, const std::vector<DateTime>& dates);

// The counts as the command line states them: "3 added, 2 already listed".
std::string HolidayMergeText(const HolidayMergeCounts& counts);
// The same for the right status panel, in forms from the longest to the
// shortest, so the panel can take the longest it shows whole: "3 added,
// 2 listed", "+3, 2 listed", "+3".
std::vector<std::string> HolidayMergePanelTexts(const HolidayMergeCounts& counts);

// What an import did: the counts, and what of the file was left out.
struct HolidayImportResult {
    HolidayMergeCounts Counts;
    std::vector<std::string> Skipped;
};

// When a file gave no day in the years chosen, the line that says where
// its events lie: "No day of the file falls in 2025 to 2026; its events
// start in 2019 to 2021." Nothing when it gave a day or has no event.
struct HolidayReading;
std::string HolidayNoDayNote(const HolidayReading& reading, const HolidayYears& years);

// One line for each part of the file left out: "skipped: " and the note.
std::vector<std::string> HolidaySkippedLines(const std::vector<std::string>& skipped);

// Merges the days of a file already read into the list, and keeps what of
// the file was left out.
struct HolidayReading;
HolidayImportResult MergeHolidayReading(HolidayReading reading, std::vector<std::string>& exclusionDates);

// Reads a holidays file and merges its days within the years into the
// list: all that can be read, or none when the file or the years are
// wrong as a whole (HolidayImportError says what). The reading needs
// libical, so this lives with the reader, apart from the merge.
HolidayImportResult ImportHolidayFile(const std::filesystem::path& file, const HolidayYears& years,
                                      std::vector<std::string>& exclusionDates);
