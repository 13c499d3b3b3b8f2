#include "holidays/HolidayReaderExport.h"

#include <exception>

extern "C" __attribute__((visibility("default"))) void
MiravelReadHolidayFile(const char* file, int firstYear, int lastYear, HolidayFileReadOutcome* outcome)
{
    try {
        outcome->Reading = ReadHolidayFile(file, HolidayYears{firstYear, lastYear});
        outcome->Error.clear();
    } catch (const std::exception& error) {
        outcome->Reading = {};
        outcome->Error = error.what();
        // Never empty, so the caller can tell a failure from a read.
        if (outcome->Error.empty())
            outcome->Error = "The file could not be read.";
    }
}
