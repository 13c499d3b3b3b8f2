#pragma once
#include "holidays/IcsHolidays.h"

#include <filesystem>

// Reads a holidays file through the holiday reader library, loaded on the
// first import and kept for the rest of the run. Raises HolidayImportError
// with the reader's reason, or when the library is not installed.
HolidayReading ReadHolidayFileThroughLibrary(const std::filesystem::path& file, const HolidayYears& years);
