// The rebuild: the day grid, the header text, the week column and the date
// label, recomputed from the calendar's state on every run.
#include "monthcal/MonthCalendar.h"

#include "date/Clock.h"
#include "date/DateText.h"
#include "date/Errors.h"
#include "date/WeekNumbering.h"

#include <charconv>
#include <chrono>
#include <string>

namespace {

constexpr const char* FallbackDatePicture = "yyyy.mm.dd";

// The day count of any proleptic date, also the neighbour months of years 1
// and 9999 that lie outside the program's date range.
int64_t DaySerial(int year, int month, int day)
{
    using namespace std::chrono;
    constexpr sys_days dayZero{December / 30 / 1899};
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return (date - dayZero).count();
}

// Weekday 1 = Sunday ... 7 = Saturday of a day count.
int WeekdayOfSerial(int64_t serial)
{
    // Day 0, 30 December 1899, was a Saturday.
    return static_cast<int>(((serial + 6) % 7 + 7) % 7) + 1;
}

int ReadNumber(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A decimal number as text in a buffer of the caller's.
std::string_view NumberText(char (&buffer)[12], int value)
{
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// Formats a date, with the fallback picture when the picture fails.
std::string FormatDate(const std::string& picture, DateTime date)
{
    try {
        return DateText(picture, date);
    } catch (const Exception&) {
        return DateText(FallbackDatePicture, date);
    }
}

}  // namespace

void MonthCalendar::UpdateCalendar()
{
    if (!Built)
        return;
    ArrangeControls();
    UpdateCaptions();
    RebuildToday = WholeDays(::Today());
    FillGrid();
    UpdateHeaderText();
    UpdateWeekColumn();
    UpdateDateLabel();
    Invalidate();
}

void MonthCalendar::FillGrid()
{
    const int firstColumn = WeekdayColumn(WeekdayNumber(MakeDate(YearValue, MonthValue, 1)));
    const int length = MonthDays(YearValue, MonthValue);
    const int previousMonth = MonthValue == 1 ? 12 : MonthValue - 1;
    const int previousYear = MonthValue == 1 ? YearValue - 1 : YearValue;
    const int nextMonth = MonthValue == 12 ? 1 : MonthValue + 1;
    const int nextYear = MonthValue == 12 ? YearValue + 1 : YearValue;
    const int previousLength = MonthDays(previousYear, previousMonth);
    char buffer[12];
    int k = 1;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            Panel& cell = DayCell(row, column);
            if (row == 0 && column + 1 < firstColumn) {
                cell.SetCaption(NumberText(buffer, previousLength - firstColumn + column + 2));
                UpdateDayCell(cell, previousYear, previousMonth);
            } else if (k > length) {
                cell.SetCaption(NumberText(buffer, k - length));
                UpdateDayCell(cell, nextYear, nextMonth);
                ++k;
            } else {
                cell.SetCaption(NumberText(buffer, k));
                UpdateDayCell(cell, YearValue, MonthValue);
                ++k;
            }
        }
    }
}

void MonthCalendar::UpdateDayCell(Panel& cell, int year, int month)
{
    cell.SetTag(month);
    const int64_t date = DaySerial(year, month, ReadNumber(cell.Caption()));
    const bool anySelection = SelectionStartValue != 0 || SelectionEndValue != 0;
    const Font* font = &DayFontValue;
    ColorNumber background = DayColorValue;
    std::string_view hint;
    bool indirect = false;
    if (anySelection && WholeDays(SelectionStartValue) <= date && date <= WholeDays(SelectionEndValue)) {
        background = SelectedColorValue;
        font = &SelectedFontValue;
    } else if (date == RebuildToday) {
        background = TodayColorValue;
        font = &TodayFontValue;
        hint = MessagesValue.Hints().GetHint(CalendarHints::Today);
    } else if (month == MonthValue) {
        const int weekday = WeekdayOfSerial(date);
        if (weekday == 1 || weekday == 7) {
            if (OptionsValue.Has(csUseWeekEndColor))
                background = WeekEndColorValue;
            if (OptionsValue.Has(csUseWeekEndFont))
                font = &WeekEndFontValue;
        }
    } else {
        background = IndirectColorValue;
        font = &IndirectFontValue;
        indirect = true;
    }
    cell.SetColor(background);
    cell.SetHint(hint);

    const int next = MonthValue == 12 ? 1 : MonthValue + 1;
    const int previous = MonthValue == 1 ? 12 : MonthValue - 1;
    const bool hidden = indirect && ((!OptionsValue.Has(coShowNextMonth) && month == next) ||
                                     (!OptionsValue.Has(coShowPreviousMonth) && month == previous));
    if (hidden) {
        // The number stays, drawn in the background colour.
        CellFontScratch.Assign(*font);
        CellFontScratch.SetColor(background);
        font = &CellFontScratch;
    }
    cell.SetFont(*font);
}

void MonthCalendar::UpdateHeaderText()
{
    char buffer[12];
    const std::string_view year = NumberText(buffer, YearValue);
    const std::string& name = MessagesValue.GetMonthText(MonthValue);
    const char twoDigits[3] = {static_cast<char>('0' + MonthValue / 10), static_cast<char>('0' + MonthValue % 10), 0};
    std::string& text = HeaderScratch;
    text.clear();
    switch (HeaderFormatValue) {
    case hfMMMMYYYY:
        text.append(name).append(", ").append(year);
        break;
    case hfYYYYMMMM:
        text.append(year).append(", ").append(name);
        break;
    case hfMMYYYY:
        text.append(twoDigits).append(".").append(year);
        break;
    case hfYYYYMM:
        text.append(year).append(".").append(twoDigits);
        break;
    }
    Header->SetCaption(text);
}

void MonthCalendar::UpdateWeekColumn()
{
    const int weeksInYear = WeeksInYear(YearValue);
    int week = FirstWeekOfMonth(MonthValue) - 1;
    char buffer[12];
    for (int row = 0; row < 6; ++row) {
        ++week;
        if (week < 1)
            week = 1;
        if (row == 1 && week > 52)
            week = 1;
        if (row > 0 && week > weeksInYear)
            week -= weeksInYear;
        Cell(row + 1, 0).SetCaption(NumberText(buffer, week));
    }
}

void MonthCalendar::UpdateDateLabel()
{
    // After the today button the start is set and the end is not: the
    // label then shows the start alone.
    if (SelectionStartValue == 0) {
        Label->SetCaption(FormatDate(DateFormatValue, GetDate()));
    } else if (SelectionStartValue == SelectionEndValue || SelectionEndValue == 0) {
        Label->SetCaption(FormatDate(DateFormatValue, SelectionStartValue));
    } else {
        std::string range;
        try {
            range = DateText(DateFormatValue, SelectionStartValue) + "-" + DateText(DateFormatValue, SelectionEndValue);
        } catch (const Exception&) {
            range = DateText(FallbackDatePicture, SelectionStartValue) + "-" +
                    DateText(FallbackDatePicture, SelectionEndValue);
        }
        Label->SetCaption(range);
    }
}

int MonthCalendar::WeekdayColumn(int weekday) const
{
    if (FirstDayOfWeekValue == fdSunday)
        return weekday;
    return weekday == 1 ? 7 : weekday - 1;
}

int MonthCalendar::FirstWeekOfMonth(int month) const
{
    // Weeks from Sunday (mode 1) or from Monday (mode 2), by the grid's own
    // first day rather than the program's settings.
    const int weekMode = FirstDayOfWeekValue == fdSunday ? 1 : 2;
    std::string dayOfYear;
    std::string week;
    DayAndWeekText(MakeDate(YearValue, month, 1), weekMode, dayOfYear, week);
    return ReadNumber(week);
}

int MonthCalendar::WeeksInYear(int year) const
{
    int days = LeapYear(year) ? 366 : 365;
    // Take away the days before the first full week and add those up to the
    // end of the last one that belongs to the year.
    const int first = WeekdayColumn(WeekdayNumber(MakeDate(year, 1, 1)));
    days = first > 4 ? days - first : days + 7 - first;
    const int last = WeekdayColumn(WeekdayNumber(MakeDate(year, 12, 31)));
    days = last > 3 ? days + 7 - last : days - last;
    const int weeks = days / 7;
    return weeks == 51 ? 52 : weeks;
}
