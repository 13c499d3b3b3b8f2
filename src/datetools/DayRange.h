#pragma once
#include "date/DateTime.h"

#include <cstdint>

// The days a date may fall on: 1 January of year 1 to 31 December 9999.
inline constexpr int64_t FirstValidDay = -693593;
inline constexpr int64_t LastValidDay = 2958465;
inline constexpr int64_t ValidDayCount = LastValidDay - FirstValidDay + 1;

// The date itself when the day it falls on lies in years 1..9999; otherwise
// EConvertError "Invalid argument to date encode", the error every date
// that cannot be made raises.
DateTime CheckedDate(long double date);
