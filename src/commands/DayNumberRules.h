#pragma once
#include "date/DateTime.h"

#include <optional>
#include <string>

class DateToolsHost;
struct ProgramState;

// The year box's up-down arrows step within this range and stop at its ends.
inline constexpr int DayNumberYearLowest = 0;
inline constexpr int DayNumberYearHighest = 2999;

// What the day-number window is filled with for a date: its year, written
// "yyyy", and its three-digit day of the year.
struct DayNumberFields {
    std::string YearText;
    std::string DayText;
};
DayNumberFields DayNumberFieldsFor(DateTime date, int weekMode);

// Day n of the year in the year box (1 January + n - 1: day 0 is
// 31 December of the year before). Both boxes are read as their leading
// whole number. None when n is negative or above 366; raises EConvertError
// when the year (or the day it leads to) lies outside 1 to 9999.
std::optional<DateTime> DayNumberDate(const std::string& dayText, const std::string& yearText);

// The right panel after a conversion: "Day: 060       Week: 9".
std::string DayNumberPanelText(const std::string& dayOfYearText, const std::string& weekNumberText);

enum class DayNumberOutcome {
    Unchanged,            // no such day number: nothing changed, the window stays
    Moved,                // the main calendar and the status bar show the day
    MovedWhileSpanWaits,  // the calendar moved; the bar keeps the span's prompt
};

// "Convert": moves the main calendar to the day and makes it the selection
// start; unless a span waits for its end, refreshes the day and week texts
// and both status panels. Raises as DayNumberDate does, changing nothing.
DayNumberOutcome ConvertDayNumber(ProgramState& state, DateToolsHost& host, const std::string& dayText,
                                  const std::string& yearText);

// The up-down arrows' new position: from the year box's number when it is a
// whole number in range, otherwise from the last position; one step, held
// at the range's ends.
int StepUpDown(int position, const std::string& yearBoxText, int step);
