#include "date/CalendarHelpers.h"
#include "date/DateParsing.h"
#include "date/DateText.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "datetools/DateSeparators.h"
#include "datetools/DateTools.h"
#include "datetools/Narrowing.h"
#include "datetools/NumberText.h"
#include "datetools/ProgramState.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr int LeftPanelWidth = 126;
constexpr const char* StartPrefix = "Start: ";
constexpr const char* InclusiveSuffix = " (Inclusive)";
constexpr const char* SelectEndMessage = "Select End Date";
constexpr const char* SelectStartMessage = "Select Starting Pt.";
constexpr const char* CheckStartMessage = "Check Start Date";
constexpr const char* SpanJoin = " to ";
constexpr const char* NoExclusionsHint = "No exclusions";

}  // namespace

void DateTools::MeasureSpan(DateTime date)
{
    if (!State.SpanSelecting) {
        Host.SetLeftPanelWidth(LeftPanelWidth);
        State.SpanStart = date;
        Host.SetLeftPanelText(StartPrefix + ShortDateText(date) + (State.InclusiveNext ? InclusiveSuffix : ""));
        State.LastSpanText = SelectEndMessage;
        Host.SetRightPanelText(State.LastSpanText);
        State.SpanSelecting = true;
        return;
    }

    // The span is worked out in full before any state changes, so a count
    // that fails leaves the waiting start as it was.
    DateTime start = State.SpanStart;
    DateTime end = date;
    if (start > end)
        std::swap(start, end);
    const long double days = std::trunc(CountSpanDays(start, end));
    const long double weeks = days / 7;
    const UserSettings& settings = State.Settings;

    std::string result;
    if (weeks > settings.SpanThreshold && !settings.SkipWhenMeasuring) {
        const YmdTexts ymd = DateDifferenceYmd(start, end);
        result = ymd.Years + "y " + ymd.Months + "m " + ymd.Days + "d";
    } else if (!settings.SkipWhenMeasuring) {
        result = WholeNumberText(days) + " days or " + OneDecimalText(weeks) + " wks";
    } else {
        result = WholeNumberText(days) + " Working Days";
    }

    State.SpanStart = start;
    State.SpanEnd = end;
    State.LastSpanDays = NarrowToDouble(days);
    Host.SetLeftPanelText(ShortDateText(start) + SpanJoin + ShortDateText(end));
    Host.SetRightPanelText(result);
    if (!settings.SkipWhenMeasuring)
        Host.SetStatusBarHint(NoExclusionsHint);
    State.SpanSelecting = false;
    State.InclusiveNext = false;
    State.LastSpanText = result;
}

// The days of start..end: the calendar days less one end by default
// (SpanExclusion -1), each with one more after F10. Counting working days,
// the days after the start up to and including the end that are not
// excluded, and the start as well when both ends count (F10, or a
// SpanExclusion of 0 or more), so a span never counts below zero. Whenever
// the start is a working day this is the working days of both ends plus
// SpanExclusion.
long double DateTools::CountSpanDays(DateTime start, DateTime end)
{
    const UserSettings& settings = State.Settings;
    long double days = static_cast<long double>(end) - start + 1 + settings.SpanExclusion;
    long double work = settings.SpanExclusion;
    if (State.InclusiveNext) {
        work = 0;
        days += 1;
    }
    if (!settings.SkipWhenMeasuring)
        return days;
    const ExclusionTable& table = State.ExclusionDatesCache.Current(State.WeekendExclusion, State.ExclusionDates);
    const int64_t first = WholeDays(start);
    const int64_t last = WholeDays(end);
    if (State.InclusiveNext || work >= 0)
        return work + static_cast<long double>(table.WorkingDays(first, last));
    // The start left out: it stands for the -1, whatever kind of day it is.
    return work + 1 + static_cast<long double>(table.WorkingDays(first + 1, last));
}

void DateTools::StartSpan()
{
    const std::string text = Host.InputText();
    if (!HasDateSeparator(text)) {
        MeasureSpan(Host.GetDate());
        return;
    }
    DateTime date;
    try {
        date = FmtStrToDate(CurrentLocale().ShortDatePicture, text);
    } catch (const EConvertError&) {
        Host.SetRightPanelText(CheckStartMessage);
        Host.SetInputText("");
        return;
    }
    MeasureSpan(date);
    Host.SetInputText("");
}

void DateTools::BeginSpanSelection()
{
    Host.SetLeftPanelWidth(LeftPanelWidth);
    Host.SetRightPanelText(SelectStartMessage);
    Host.FocusInput();
}

void DateTools::WindowPressed(MouseButtons held)
{
    if (held.Middle)
        BeginSpanSelection();
}
