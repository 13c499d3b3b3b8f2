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

// Appends the short date text of each date, in date order, unless an entry
// of exactly that text is listed already, the same rule as adding one date
// in the options dialog. Counts the dates added and those already listed.
HolidayMergeCounts MergeHolidayDates(std::vector<std::string>& exclusionDates, const std::vector<TDateTime>& dates);

// The counts as the command line states them: "3 added, 2 already listed".
std::string HolidayMergeText(const HolidayMergeCounts& counts);
// The same, short enough for the right status panel: "3 added, 2 listed".
std::string HolidayMergePanelText(const HolidayMergeCounts& counts);

// Reads a holidays file and merges its days within the years into the
// list: all of them, or none when anything about the file or the years is
// wrong (HolidayImportError says what).
HolidayMergeCounts ImportHolidayFile(const std::filesystem::path& file, const HolidayYears& years,
                                     std::vector<std::string>& exclusionDates);
