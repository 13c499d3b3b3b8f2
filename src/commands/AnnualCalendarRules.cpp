#include "commands/AnnualCalendarRules.h"

#include "commands/MenuCaptions.h"
#include "commands/WholeNumber.h"
#include "date/DateText.h"
#include "datetools/DateToolsHost.h"
#include "settings/Settings.h"

#include <limits>

std::string AnnualCaption(const std::string& yearText)
{
    return yearText + " " + MenuCaption::AnnualCalendar;
}

std::optional<AnnualYear> StepYear(const std::string& yearBoxText, int step)
{
    const std::optional<int32_t> year = ReadWholeNumber(yearBoxText);
    if (!year)
        return std::nullopt;
    const int64_t stepped = int64_t{*year} + step;
    if (stepped < std::numeric_limits<int32_t>::min() || stepped > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return AnnualYear{static_cast<int32_t>(stepped), std::to_string(stepped)};
}

EnteredYear EnterYear(const std::string& yearBoxText)
{
    return {ReadWholeNumber(yearBoxText), AnnualCaption(yearBoxText)};
}

AnnualYear FirstAnnualYear(TDateTime mainDate)
{
    std::string text = DateText("yyyy", mainDate);
    // Four digits always read as a number.
    return {ReadWholeNumber(text).value_or(0), std::move(text)};
}

TStartDay StartingDayFor(const TSettings& settings)
{
    return settings.Fdow == 1 ? sdSunday : sdMonday;
}

AnnualCalendarClicks::AnnualCalendarClicks(ProgramState& state, DateToolsHost& host)
    : Host(host)
    , Tools(state, host)
{
}

void AnnualCalendarClicks::MouseDown(TShiftState shift)
{
    if (shift.Has(TShiftFlag::ssShift))
        LinkOnce = true;
}

void AnnualCalendarClicks::Click(TDateTime selectedDate)
{
    if (Link || LinkOnce) {
        Host.SetDate(selectedDate);
        Host.SetSelectionStart(selectedDate);
        Host.UpdateStatusDate();
    }
    LinkOnce = false;
}

void AnnualCalendarClicks::DblClick(TDateTime selectedDate)
{
    Tools.MeasureSpan(selectedDate);
}
