#pragma once
#include <string>

// Numbers as the status bar writes them for the user, with "." as the
// decimal point whatever the locale.

// Rounded to the nearest whole number (halves away from zero), a leading
// "-" when negative, no separators: "480", "-3".
std::string WholeNumberText(long double value);
// Rounded to the nearest tenth with exactly one decimal: "1.3", "0.0".
std::string OneDecimalText(long double value);
