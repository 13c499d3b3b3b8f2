// The buttons, the header, presses on day cells and the selection.
#include "monthcal/MonthCalendar.h"

#include "date/Clock.h"
#include "date/Errors.h"

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// Raised before a selection setter changes anything, so the calendar never
// holds a date it cannot show.
void RequireShowableDate(DateTime date)
{
    const int year = BreakDate(date).Year;
    if (year < FirstYear || year > LastYear)
        throw EConvertError(InvalidDateMessage);
}

}  // namespace

void MonthCalendar::MonthButtonClick(Panel& sender)
{
    // The buttons stop at the ends of the date range.
    if (&sender == MonthPlusButton) {
        // December 2026 steps to January 2027. In December of the last year the click returns
        // before anything is changed or redrawn.
        if (MonthValue == 12) {
            if (YearValue == LastYear)
                return;
            MonthValue = 1;
            ++YearValue;
        } else {
            ++MonthValue;
        }
    } else if (&sender == MonthMinusButton) {
        if (MonthValue == 1) {
            if (YearValue == FirstYear)
                return;
            MonthValue = 12;
            --YearValue;
        } else {
            --MonthValue;
        }
    }
    // The day carried over may not exist in the new month, as with 31 January and February, so
    // this follows the step and precedes the redraw.
    LimitDayToMonth();
    UpdateCalendar();
}

void MonthCalendar::YearButtonClick(Panel& sender)
{
    if (&sender == YearPlusButton) {
        if (YearValue == LastYear)
            return;
        ++YearValue;
    } else if (&sender == YearMinusButton) {
        if (YearValue == FirstYear)
            return;
        --YearValue;
    }
    // A year step can also lose the day: 29 February 2028 has no match in 2029.
    LimitDayToMonth();
    UpdateCalendar();
}

void MonthCalendar::TodayButtonClick(Panel& sender)
{
    ClearSelection();
    // Written directly, because SetSelectionStart would set the end as well, and the date label
    // counts on an end of 0 here.
    SelectionStartValue = ::Today();
    SetDate(::Today());
    if (OnClick)
        OnClick(sender);
}

void MonthCalendar::ClearButtonClick(Panel&)
{
    ClearSelection();
}

void MonthCalendar::ClearSelection()
{
    // The fields are zeroed without the setters, since SetSelectionStart would also store day 0 as
    // the calendar's date.
    SelectionStartValue = 0;
    SelectionEndValue = 0;
    UpdateCalendar();
}

void MonthCalendar::HeaderClick(Panel&)
{
    if (OnHeaderClick)
        OnHeaderClick(*this);
}

void MonthCalendar::SetSelectionStart(DateTime date)
{
    // This test ends the mutual calls of the two setters: each assigns its own value before
    // calling the other, so a call back with the same date stops here.
    if (date == SelectionStartValue)
        return;
    RequireShowableDate(date);
    SelectionStartValue = date;
    // With ranges on and a selection from 10 to 20, a start of 15 keeps the end, while 25 moves
    // the end to 25 too. With ranges off, the end follows any start.
    if (SelectionStartValue > SelectionEndValue ||
        (!OptionsValue.Has(csSelectionEnabled) && SelectionStartValue != SelectionEndValue))
        SetSelectionEnd(SelectionStartValue);
    // The date is stored with the start only; SetSelectionEnd gets here just when it has to move
    // the start.
    StoreDate(date);
    UpdateCalendar();
}

void MonthCalendar::SetSelectionEnd(DateTime date)
{
    if (date == SelectionEndValue)
        return;
    RequireShowableDate(date);
    SelectionEndValue = date;
    // An end before the start pulls the start back to it, so the selection is never left reversed.
    if (SelectionEndValue < SelectionStartValue ||
        (!OptionsValue.Has(csSelectionEnabled) && SelectionStartValue != SelectionEndValue))
        SetSelectionStart(SelectionEndValue);
    UpdateCalendar();
}

void MonthCalendar::DayCellMouseDown(Panel& sender, MouseButton, ShiftState shift, int, int)
{
    // A cell not yet filled holds no day, and the neighbour days of years 1
    // and 9999 lie outside the date range: such presses select nothing.
    const std::optional<GridCell> at = DayCellOf(sender);
    if (!FilledGrid || !at)
        return;
    const int64_t cellDay = FilledGrid->DayAt(*at);
    if (cellDay < WholeDays(MakeDate(FirstYear, 1, 1)) || cellDay > WholeDays(MakeDate(LastYear, 12, 31)))
        return;

    if (shift.Has(ShiftFlag::Left)) {
        // The new start keeps the time of day of the old one; only the day comes from the cell.
        SetSelectionStart(CombineDayAndTime(cellDay, TimeOfDay(SelectionStartValue)));
        if (OnClick)
            OnClick(sender);
    }
    // The right button sets the other end of a range, so it does nothing while ranges are off.
    if (shift.Has(ShiftFlag::Right) && OptionsValue.Has(csSelectionEnabled))
        SetSelectionEnd(CombineDayAndTime(cellDay, TimeOfDay(SelectionEndValue)));
    // Tested apart from the buttons, so a double press with the left button first selects the day
    // and then reports the double click.
    if (shift.Has(ShiftFlag::Double) && OnDblClick)
        OnDblClick(sender);
}

void MonthCalendar::SelectByKeyboard(int months, int days)
{
    const DateTime first = MakeDate(FirstYear, 1, 1);
    const DateTime last = MakeDate(LastYear, 12, 31);
    // The time is dropped because the last allowed value is midnight of 31 December 9999, which
    // any later time that day would exceed.
    auto target = static_cast<DateTime>(WholeDays(GetDate()));
    if (months != 0) {
        // A month step that would leave the date range leaves the date alone.
        const YearMonthDay now = BreakDate(target);
        // Counts months across years: December 2026 is 2026 * 12 + 11 = 24323, and one more is
        // 24324, January 2027.
        const int monthIndex = now.Year * 12 + (now.Month - 1) + months;
        if (monthIndex < FirstYear * 12 || monthIndex > LastYear * 12 + 11)
            return;
        target = AddMonths(target, months);
    }
    // Days are added after the month step, and the range is checked again because they can cross
    // its ends too.
    target += days;
    if (target < first || target > last)
        return;
    // Follows the path of a left press, keeping the start's time of day. OnClick fires even if the
    // date stays the same, and gets the calendar instead of a cell.
    SetSelectionStart(CombineDayAndTime(WholeDays(target), TimeOfDay(SelectionStartValue)));
    if (OnClick)
        OnClick(*this);
}
