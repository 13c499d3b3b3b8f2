/*
 * Moves the calendar by calendar or working days and rewrites the status texts. StepDays is the
 * common path: typed commands and Escape end in it, and a step of 0 serves as a plain refresh that
 * also empties the input box.
 */
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/WeekNumbering.h"
#include "datetools/DateTools.h"
#include "datetools/DayRange.h"
#include "datetools/ProgramState.h"

#include <cmath>

namespace {

// The day n working days away from start, or EConvertError when that day
// lies outside years 1..9999. A count that is not whole is cut toward zero
// first: a fraction of a working day cannot be stepped over.
DateTime WalkOverExcludedDays(ProgramState& state, DateTime start, long double n)
{
    // Must come first: a NaN would pass the length test below and reach the integer cast.
    if (!std::isfinite(n))
        throw EConvertError(InvalidDateMessage);
    const long double whole = std::trunc(n);
    // A step of 0.9 ends here too, and the start comes back unchanged even if it is an excluded
    // day.
    if (whole == 0)
        return start;
    const ExclusionTable& table = state.ExclusionDatesCache.Current(state.WeekendExclusion, state.ExclusionDates);
    const long double length = std::fabs(whole);
    // Also bounds the cast to int64_t below.
    if (length > static_cast<long double>(ValidDayCount))
        throw EConvertError(InvalidDateMessage);
    // Length and direction go separately: -5.9 walks 5 days with direction -1.
    const std::optional<int64_t> end =
        table.WalkWorkingDays(WholeDays(start), static_cast<int64_t>(length), whole > 0 ? 1 : -1);
    if (!end)
        throw EConvertError(InvalidDateMessage);
    return static_cast<DateTime>(*end);
}

}  // namespace

const std::string& UnitButtonCaption(bool weekButton)
{
    // Static because the caller gets a reference.
    static const std::string Weeks = "Weeks";
    static const std::string Days = "Days";
    return weekButton ? Weeks : Days;
}

DateTools::DateTools(ProgramState& state, DateToolsHost& host)
    : State(state)
    , Host(host)
{
}

void DateTools::StepDays(long double n)
{
    const DateTime start = Host.GetDate();
    // Everything that can fail runs before the first change.
    const DateTime date = State.Settings.SkipWhenStepping ? WalkOverExcludedDays(State, start, n)
                                                          : CheckedDate(static_cast<long double>(start) + n);
    Host.SetDate(date);
    Host.SetSelectionStart(date);
    RefreshFor(date);
    // Cleared last, so a step that throws keeps the typed text.
    Host.SetInputText("");
}

void DateTools::RefreshFor(DateTime date)
{
    DayAndWeekText(date, WeekMode(State.Settings), State.DayOfYearText, State.WeekNumberText);
    Host.UpdateStatusDate();
    // Overwrites the right panel, so a caller with its own text, such as ProjectionForm, sets it
    // after StepDays.
    Host.SetRightPanelText(Host.FormatDayWeekPanel(State.DayOfYearText, State.WeekNumberText));
}

void DateTools::StatusRefresh()
{
    RefreshFor(Host.GetDate());
}

void DateTools::ToggleStepUnit()
{
    // With weeks on, ProcessInput turns a typed 2 into a step of 14.
    State.Settings.StepInWeeks = !State.Settings.StepInWeeks;
    Host.SetUnitButtonCaption(UnitButtonCaption(State.Settings.StepInWeeks));
    Host.FocusInput();
}

void DateTools::RunCommand()
{
    ProcessInput();
}

void DateTools::CommandBoxKey(char& key)
{
    if (key == EnterChar) {
        // Cleared before the command runs, so Enter stays consumed even if the command throws.
        key = NoChar;
        ProcessInput();
    } else if (key == EscapeChar) {
        key = NoChar;
        StepDays(0);
    }
}
