#pragma once
#include <cstdint>
#include <string>

struct IntegerReading {
    int32_t Value = 0;
    bool Valid = false;
};

struct RealReading {
    long double Value = 0;
    bool Valid = false;
};

// Decimal with an optional sign, or hexadecimal after "$", "x" or "0x";
// 32-bit signed range.
IntegerReading ReadInteger(const std::string& text);
// Decimal with "." as the point whatever the locale, optional exponent.
RealReading ReadReal(const std::string& text);
