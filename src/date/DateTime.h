#pragma once
#include <cstdint>

// A date is a count of days from 30 December 1899 (day 0); the fraction is
// the time of day. Valid years are 1 to 9999. Before day 0 the whole part
// still names the day and the fraction's size the time: -1.25 is
// 29 December 1899 at 06:00.
using DateTime = double;

struct YearMonthDay {
    int Year;
    int Month;
    int Day;
    bool operator==(const YearMonthDay&) const = default;
};

bool LeapYear(int year);
// 28..31; 0 for a month outside 1..12.
int MonthDays(int year, int month);

// Raises EConvertError when year, month or day is out of range.
DateTime MakeDate(int year, int month, int day);
// Year, month and day of the date's whole part.
YearMonthDay BreakDate(DateTime date);
// 1 = Sunday ... 7 = Saturday.
int WeekdayNumber(DateTime date);
// Moves by whole months, clamping the day to the target month's length and
// keeping the time of day.
DateTime AddMonths(DateTime date, int months);

// The day a date falls on (its whole part, cut toward zero) and its time of
// day (0 <= time < 1), and the way back.
int64_t WholeDays(DateTime date);
double TimeOfDay(DateTime date);
DateTime CombineDayAndTime(int64_t day, double timeOfDay);
