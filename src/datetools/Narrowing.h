#pragma once
#include <cmath>
#include <limits>

// A long double as a double; values beyond the double's range become an
// infinity of their sign rather than an undefined conversion.
inline double NarrowToDouble(long double value)
{
    constexpr long double Largest = std::numeric_limits<double>::max();
    if (value > Largest)
        return std::numeric_limits<double>::infinity();
    if (value < -Largest)
        return -std::numeric_limits<double>::infinity();
    return static_cast<double>(value);
}
