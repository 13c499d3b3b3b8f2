#include "datetools/NumberText.h"

#include <cmath>
#include <cstdio>

namespace {

// The decimal digits of a whole value; "%.0Lf" writes no decimal point and
// no grouping, so the C locale in force plays no part.
std::string DigitsOf(long double whole)
{
    char buffer[8192];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", whole);
    return buffer;
}

}  // namespace

std::string WholeNumberText(long double value)
{
    if (!std::isfinite(value))
        return DigitsOf(value);
    const long double rounded = std::round(value);
    return DigitsOf(rounded == 0 ? 0.0L : rounded);
}

std::string OneDecimalText(long double value)
{
    if (!std::isfinite(value))
        return DigitsOf(value);
    const long double tenths = std::round(std::fabs(value) * 10);
    std::string digits = DigitsOf(tenths);
    if (digits.size() < 2)
        digits = "0" + digits;
    const std::string sign = value < 0 && tenths != 0 ? "-" : "";
    return sign + digits.substr(0, digits.size() - 1) + "." + digits.substr(digits.size() - 1);
}
