/*
 * Reads the whole file before merging, so a reading that throws leaves exclusionDates untouched.
 */
#include "holidays/HolidayImport.h"
#include "holidays/IcsHolidays.h"

HolidayImportResult ImportHolidayFile(const std::filesystem::path& file, const HolidayYears& years,
                                      std::vector<std::string>& exclusionDates)
{
    return MergeHolidayReading(ReadHolidayFile(file, years), exclusionDates);
}
