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

DateParts SplitDate(DateTime date);
// 1 January of the date's year, fraction 0.
DateTime StartOfYear(DateTime date);
// The same month and day in another year; raises EConvertError for
// 29 February in a common year.
DateTime WithYear(DateTime date, int year);
// Whole years, months and days from earlier to later.
YmdTexts DateDifferenceYmd(DateTime earlier, DateTime later);
long JulianDayNumber(DateTime date);
