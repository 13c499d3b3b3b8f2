#pragma once
#include "date/DateTime.h"

#include <string>

struct DateParts {
    std::string Day;    // two digits, "05"
    std::string Month;  // two digits, "03"
    std::string Year;   // four digits, "0987"
};

struct YmdTexts {
    std::string Years;
    std::string Months;
    std::string Days;
};

DateParts SplitDate(TDateTime date);
// 1 January of the date's year, fraction 0.
TDateTime StartOfYear(TDateTime date);
// The same month and day in another year; raises EConvertError for
// 29 February in a common year.
TDateTime WithYear(TDateTime date, int year);
// Whole years, months and days from earlier to later.
YmdTexts DateDifferenceYmd(TDateTime earlier, TDateTime later);
long JulianDayNumber(TDateTime date);
