#pragma once
#include "date/DateTime.h"

#include <string>

// Renders a date by a picture (d, m, y, h, n, s, z, t, c, am/pm, a/p, ampm,
// aaa, e, g, "/", ":", quoted text). An empty picture acts as c.
std::string DateText(const std::string& picture, DateTime date);
// The date by the locale's short date picture.
std::string ShortDateText(DateTime date);
