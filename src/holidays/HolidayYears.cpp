/*
 * Supplies, checks and reads the years that bound a holiday import. A refusal leaves as a
 * HolidayImportError whose message quotes the years or the text refused.
 */
#include "holidays/HolidayYears.h"

#include "date/Clock.h"
#include "date/DateTime.h"
#include "holidays/HolidayImportError.h"

#include <algorithm>
#include <charconv>

HolidayYears DefaultHolidayYears()
{
    const int year = BreakDate(Today()).Year;
    return {year, std::min(year + 1, LastHolidayYear)};
}

void CheckHolidayYears(const HolidayYears& years)
{
    const std::string range = std::to_string(years.First) + " to " + std::to_string(years.Last);
    const auto valid = [](int year) { return year >= FirstHolidayYear && year <= LastHolidayYear; };
    // The range is tested before the order, so 0 to 5 is refused for its range and 2030 to 2025
    // for its order.
    if (!valid(years.First) || !valid(years.Last))
        throw HolidayImportError("The years to import must lie between 1 and 9999, not " + range + ".");
    if (years.First > years.Last)
        throw HolidayImportError("The first year to import comes after the last one: " + range + ".");
}

int ReadHolidayYear(const std::string& text)
{
    // At most four digits keeps from_chars from overflowing and the year from passing 9999, so
    // only the lower bound is left to test: "0042" gives 42, "0000" gives 0 and is refused.
    const bool digitsOnly = !text.empty() && text.size() <= 4 &&
                            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    int year = 0;
    if (digitsOnly)
        std::from_chars(text.data(), text.data() + text.size(), year);
    if (!digitsOnly || year < FirstHolidayYear)
        throw HolidayImportError("\"" + text + "\" is not a year from 1 to 9999.");
    return year;
}
