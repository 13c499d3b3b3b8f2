#include "datetools/DayRange.h"

#include "date/Errors.h"

#include <cmath>

DateTime CheckedDate(long double date)
{
    // Far outside the valid days but small enough to convert without loss
    // of the whole part; the exact test runs on the converted value, whose
    // rounding could carry it across the last day.
    constexpr long double Coarse = 1e8L;
    if (!std::isfinite(date) || std::fabs(date) > Coarse)
        throw EConvertError(InvalidDateMessage);
    const auto converted = static_cast<DateTime>(date);
    const double day = std::trunc(converted);
    if (day < static_cast<double>(FirstValidDay) || day > static_cast<double>(LastValidDay))
        throw EConvertError(InvalidDateMessage);
    return converted;
}
