#pragma once
#include "holidays/IcsHolidays.h"

#include <string>

// The holiday reader is a library of its own, loaded by name when an import
// runs, so that a start of the program does not load libical. Its one
// export reads a file as ReadHolidayFile does; what went wrong comes back
// as text, since no exception crosses between the library and the program.
struct HolidayFileReadOutcome {
    HolidayReading Reading;
    // Empty when the file was read.
    std::string Error;
};

extern "C" {
using ReadHolidayFileFunction = void (*)(const char* file, int firstYear, int lastYear,
                                         HolidayFileReadOutcome* outcome);
}

inline constexpr const char* ReadHolidayFileExport = "MiravelReadHolidayFile";
