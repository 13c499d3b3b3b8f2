#pragma once
#include "date/DateTime.h"

#include <string>

// Position 1..7 of a weekday (1 = Sunday) in a week that begins on firstDay.
int WeekdayIndex(int firstDay, int weekday);

// The three-digit day of the year and the week number of a date.
void DayAndWeekText(DateTime date, int weekMode, std::string& dayOfYearText, std::string& weekNumberText);
