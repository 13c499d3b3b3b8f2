#pragma once
#include "date/DateTime.h"

#include <cstdint>

// The keys that move the keyboard's day in the year calendar.
enum class YearCalKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The day a key moves to from a day of the year shown: a day or a week
// back or on, the same day a month back or on (cut to that month's
// length), the first or the last day of the month. The year shown is never
// left: a step beyond it stops at its first or last day. From a day of
// another year any key lands on today when today lies in the year shown,
// else on its first day. False for a year without dates.
bool YearCalStep(int32_t year, DateTime from, DateTime today, YearCalKey key, DateTime& to);
