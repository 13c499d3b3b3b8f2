#include "commands/AnnualCalendarRules.h"

#include "commands/MenuCaptions.h"
#include "commands/WholeNumber.h"
#include "date/DateText.h"
#include "datetools/DateToolsHost.h"
#include "datetools/ProgramState.h"
#include "settings/Settings.h"

std::string AnnualCaption(const std::string& yearText)
{
    return yearText + " " + MenuCaption::AnnualCalendar;
}

namespace {

constexpr int32_t FirstYearWithDates = 1;
constexpr int32_t LastYearWithDates = 9999;

bool HasDates(int64_t year)
{
    return year >= FirstYearWithDates && year <= LastYearWithDates;
}

AnnualYear YearOf(int32_t year)
{
    return {year, std::to_string(year)};
}

}  // namespace

std::optional<AnnualYear> StepYear(const std::string& yearBoxText, int step)
{
    const std::optional<int32_t> typed = ReadWholeNumber(yearBoxText);
    if (!typed)
        return std::nullopt;
    const int64_t stepped = int64_t{YearCalendar::ShownYear(*typed)} + step;
    if (!HasDates(stepped))
        return std::nullopt;
    const auto year = static_cast<int32_t>(stepped);
    // The control would read a year below 100 as one of the 1900s.
    if (YearCalendar::ShownYear(year) != year)
        return std::nullopt;
    return YearOf(year);
}

std::optional<AnnualYear> EnterYear(const std::string& yearBoxText)
{
    const std::optional<int32_t> typed = ReadWholeNumber(yearBoxText);
    if (!typed)
        return std::nullopt;
    const int32_t year = YearCalendar::ShownYear(*typed);
    if (!HasDates(year))
        return std::nullopt;
    return YearOf(year);
}

AnnualYear FirstAnnualYear(DateTime mainDate)
{
    std::string text = DateText("yyyy", mainDate);
    // Four digits always read as a number.
    return {ReadWholeNumber(text).value_or(0), std::move(text)};
}

FirstDayOfWeek StartingDayFor(const UserSettings& settings)
{
    return FirstDayOfWeekIn(settings);
}

AnnualCalendarClicks::AnnualCalendarClicks(ProgramState& state, DateToolsHost& host)
    : State(state)
    , Host(host)
    , Tools(state, host)
{
}

void AnnualCalendarClicks::MouseDown(ShiftState shift)
{
    // The second press of a double click brings no click after it, so it
    // would leave the link armed for some later, plain click.
    if (shift.Has(ShiftFlag::Shift) && !shift.Has(ShiftFlag::Double))
        LinkOnce = true;
}

void AnnualCalendarClicks::Click(DateTime selectedDate)
{
    if (Link || LinkOnce) {
        Host.SetDate(selectedDate);
        Host.SetSelectionStart(selectedDate);
        // Like a click on the main calendar: while a span waits for its end
        // the panels keep its prompt; otherwise both panels follow the date.
        if (!State.SpanSelecting)
            Tools.StatusRefresh();
    }
    LinkOnce = false;
}

void AnnualCalendarClicks::DblClick(DateTime selectedDate)
{
    Tools.MeasureSpan(selectedDate);
}
