/*
 * Converts between a date and a pair of texts, day of the year and year, and moves the main
 * calendar to the day so named. ConvertDayNumber gets its date from DayNumberDate and touches
 * neither host nor state when there is none.
 */
#include "commands/DayNumberRules.h"

#include "commands/WholeNumber.h"
#include "date/DateText.h"
#include "date/Errors.h"
#include "date/WeekNumbering.h"
#include "datetools/DateToolsHost.h"
#include "datetools/DayRange.h"
#include "datetools/ProgramState.h"

#include <algorithm>

namespace {

constexpr int HighestDayNumber = 366;

}  // namespace

DayNumberFields DayNumberFieldsFor(DateTime date, int weekMode)
{
    DayNumberFields fields;
    fields.YearText = DateText("yyyy", date);
    std::string weekNumber;
    DayAndWeekText(date, weekMode, fields.DayText, weekNumber);
    return fields;
}

std::optional<DateTime> DayNumberDate(const std::string& dayText, const std::string& yearText)
{
    const DateTime newYear = MakeDate(LeadingWholeNumber(yearText), 1, 1);
    const int32_t day = LeadingWholeNumber(dayText);
    // Both ends pass: day 0 of 2024 is 31 December 2023, and day 366 of 2023 is 1 January 2024.
    if (day < 0 || day > HighestDayNumber)
        return std::nullopt;
    // Day 0 of the year 1 and day 366 of a common 9999 have no date.
    const int64_t date = WholeDays(newYear) + day - 1;
    // Leaving the valid dates throws, while a day number outside 0 to 366 just gives no date.
    if (date < FirstValidDay || date > LastValidDay)
        throw EConvertError(InvalidDateMessage);
    return static_cast<DateTime>(date);
}

std::string DayNumberPanelText(const std::string& dayOfYearText, const std::string& weekNumberText)
{
    return "Day: " + dayOfYearText + "       Week: " + weekNumberText;
}

DayNumberOutcome ConvertDayNumber(ProgramState& state, DateToolsHost& host, const std::string& dayText,
                                  const std::string& yearText)
{
    const std::optional<DateTime> date = DayNumberDate(dayText, yearText);
    if (!date)
        return DayNumberOutcome::Unchanged;
    host.SetDate(*date);
    host.SetSelectionStart(*date);
    // The calendar has already moved by now; only the shared texts and the panels are left as they
    // were.
    if (state.SpanSelecting)
        return DayNumberOutcome::MovedWhileSpanWaits;
    // The shared texts are renewed first because the right panel's text is built from them.
    DayAndWeekText(host.GetDate(), WeekMode(state.Settings), state.DayOfYearText, state.WeekNumberText);
    host.UpdateStatusDate();
    host.SetRightPanelText(DayNumberPanelText(state.DayOfYearText, state.WeekNumberText));
    return DayNumberOutcome::Moved;
}

int StepUpDown(int position, const std::string& yearBoxText, int step)
{
    const std::optional<int32_t> typed = ReadWholeNumber(yearBoxText);
    // Text that is no whole number, or a year outside the limits, leaves position as the base for
    // the step.
    if (typed && *typed >= DayNumberYearLowest && *typed <= DayNumberYearHighest)
        position = *typed;
    return std::clamp(position + step, DayNumberYearLowest, DayNumberYearHighest);
}
