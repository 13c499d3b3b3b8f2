#pragma once
#include "date/DateTime.h"

#include <string>

struct UserSettings;

// Position 1..7 of a weekday (1 = Sunday) in a week that begins on firstDay.
int WeekdayIndex(int firstDay, int weekday);

// 2 (weeks from Monday) when ISO weeks are on, otherwise the first day of
// the week from the settings.
int WeekMode(const UserSettings& settings);

// The three-digit day of the year and the week number of a date.
void DayAndWeekText(DateTime date, int weekMode, std::string& dayOfYearText, std::string& weekNumberText);
