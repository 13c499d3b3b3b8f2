/*
 * Turns clicks, characters, keys and wheel turns into calendar moves, span measurement and
 * right-panel texts, acting through Host and State. The moves differ in how much they redo: Home
 * refreshes the status texts and panels, "+" and "-" only recompute the texts in State, and the
 * wheel and month menu just set the date.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "date/WeekNumbering.h"
#include "datetools/DateTools.h"
#include "datetools/NumberText.h"
#include "datetools/ProgramState.h"

namespace {

constexpr const char* DaysSuffix = " Days";
constexpr const char* HoursSuffix = " Hours";
constexpr const char* SpanSettingsPrefix = "Span= ";
constexpr const char* StartIncludedSuffix = " Strt Incl";
constexpr const char* StartExcludedSuffix = " Strt Excl";

}  // namespace

void DateTools::CalendarClicked()
{
    // While a span waits for its end the right panel keeps the prompt.
    if (State.SpanSelecting)
        return;
    StatusRefresh();
    Host.FocusCalendar();
}

void DateTools::CalendarDoubleClicked()
{
    // The first double click starts a span and the next one ends it; State.SpanSelecting tells
    // MeasureSpan which it is.
    MeasureSpan(Host.GetDate());
}

void DateTools::CharacterTyped(char& key)
{
    // Tested before the focus check, so Escape drops a waiting span even while the input box has
    // the focus.
    if (key == EscapeChar && State.SpanSelecting) {
        key = NoChar;
        State.SpanSelecting = false;
        StatusRefresh();
        return;
    }
    // The other characters belong to the input box while it has the focus.
    if (Host.InputHasFocus())
        return;
    switch (key) {
    case '+':
        key = NoChar;
        MoveMonth(1);
        break;
    case '-':
        key = NoChar;
        MoveMonth(-1);
        break;
    case 'd':
        Host.SetRightPanelText(WholeNumberText(State.LastSpanDays) + DaysSuffix);
        break;
    case 'h':
        // LastSpanDays is already whole, so a span of 3 days shows "72 Hours".
        Host.SetRightPanelText(WholeNumberText(static_cast<long double>(State.LastSpanDays) * 24) + HoursSuffix);
        break;
    case ',':
        Host.SetRightPanelText(State.LastSpanText);
        break;
    default:
        break;
    }
}

// The month moves and the day and week texts follow it; the panels keep
// showing the old date until the next refresh.
void DateTools::MoveMonth(int months)
{
    Host.SetDate(AddMonths(Host.GetDate(), months));
    DayAndWeekText(Host.GetDate(), WeekMode(State.Settings), State.DayOfYearText, State.WeekNumberText);
}

void DateTools::KeyDown(VirtualKey& key)
{
    switch (key) {
    case VirtualKey::Home:
        key = VirtualKey::None;
        Host.SetDate(Today());
        StatusRefresh();
        break;
    case VirtualKey::F10:
        // Stays set until MeasureSpan completes a span, so F10 counts whether pressed before the
        // start or between start and end.
        State.InclusiveNext = true;
        break;
    case VirtualKey::F2:
        Host.SetRightPanelText(CurrentLocale().ShortDatePicture);
        break;
    case VirtualKey::F1:
        // A threshold of 4 with an exclusion of -1 reads "Span= 4 Strt Excl".
        Host.SetRightPanelText(SpanSettingsPrefix + WholeNumberText(State.Settings.SpanThreshold) +
                               (State.Settings.SpanExclusion == 0 ? StartIncludedSuffix : StartExcludedSuffix));
        break;
    default:
        break;
    }
}

bool DateTools::WheelUp()
{
    Host.SetDate(AddMonths(Host.GetDate(), 1));
    return true;
}

bool DateTools::WheelDown()
{
    Host.SetDate(AddMonths(Host.GetDate(), -1));
    return true;
}

void DateTools::MouseWheelTurned(int angleDelta)
{
    // Counts toward zero from either side: a turn of -240 with nothing kept gives -2, so WheelDown
    // runs twice.
    for (int notches = Wheel.Add(angleDelta); notches != 0; notches += notches > 0 ? -1 : 1) {
        if (notches > 0)
            WheelUp();
        else
            WheelDown();
    }
}

void DateTools::CaptionClicked()
{
    Host.PopUpMonthSelectorAtCursor();
}

void DateTools::MonthChosen(int month)
{
    Host.SetMonth(month);
}
