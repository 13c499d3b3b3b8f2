// The rebuild: the day grid, the header text, the week column and the date
// label, recomputed from the calendar's state on every run.
#include "monthcal/MonthCalendar.h"

#include "date/Clock.h"
#include "date/DateText.h"
#include "date/Errors.h"

#include <charconv>
#include <string>

namespace {

constexpr const char* FallbackDatePicture = "yyyy.mm.dd";

// A decimal number as text in a buffer of the caller's.
std::string_view NumberText(char (&buffer)[12], int value)
{
    // Twelve characters hold any 32-bit int, the longest being "-2147483648" with eleven. The
    // result has no closing zero and is valid only until the buffer is used again.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// Formats a date, with the fallback picture when the picture fails.
std::string FormatDate(const std::string& picture, DateTime date)
{
    // Only the program's own Exception leads to the fallback; anything else passes to the caller.
    try {
        return DateText(picture, date);
    } catch (const Exception&) {
        return DateText(FallbackDatePicture, date);
    }
}

}  // namespace

void MonthCalendar::UpdateCalendar()
{
    // Until the controls are built there is nothing to fill, so a call before then does nothing.
    if (!Built)
        return;
    ArrangeControls();
    UpdateCaptions();
    // Read once before the cells are filled, so that all of them are compared with the same day
    // even if midnight passes during the rebuild.
    RebuildToday = WholeDays(::Today());
    FillGrid();
    UpdateHeaderText();
    UpdateWeekColumn();
    UpdateDateLabel();
    Invalidate();
}

MonthGrid MonthCalendar::Grid() const
{
    return MonthGrid(YearValue, MonthValue, FirstDayOfWeekValue);
}

void MonthCalendar::FillGrid()
{
    const MonthGrid grid = Grid();
    char buffer[12];
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            const GridCell at{row, column};
            const YearMonthDay date = grid.DateAt(at);
            Panel& cell = DayCell(row, column);
            cell.SetCaption(NumberText(buffer, date.Day));
            UpdateDayCell(cell, date.Month, grid.DayAt(at));
        }
    }
    // Records which days the cells now show. DayCellMouseDown reads the pressed day from this and
    // not from Grid(), which follows the month and year fields even before the next rebuild.
    FilledGrid = grid;
}

std::optional<GridCell> MonthCalendar::DayCellOf(const Panel& panel) const
{
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            // Cells are told apart by address. Panel row 0 and column 0 are not day cells, hence
            // the offsets of one; a panel that is no day cell gives none.
            if (&Cell(row + 1, column + 1) == &panel)
                return GridCell{row, column};
        }
    }
    return std::nullopt;
}

void MonthCalendar::UpdateDayCell(Panel& cell, int month, int64_t date)
{
    cell.SetTag(month);
    const bool anySelection = SelectionStartValue != 0 || SelectionEndValue != 0;
    const Font* font = &DayFontValue;
    ColorNumber background = DayColorValue;
    std::string_view hint;
    bool indirect = false;
    // The order of the branches is the precedence: selection, then today, then the shown month
    // with its weekends, then neighbouring months. With a start set and the end still 0, as after
    // the today button, no present-day date fits the range, so today keeps its own colours.
    if (anySelection && WholeDays(SelectionStartValue) <= date && date <= WholeDays(SelectionEndValue)) {
        background = SelectedColorValue;
        font = &SelectedFontValue;
    } else if (date == RebuildToday) {
        background = TodayColorValue;
        font = &TodayFontValue;
        hint = MessagesValue.Hints().GetHint(CalendarHints::Today);
    } else if (month == MonthValue) {
        const int weekday = WeekdayOfSerial(date);
        // Weekdays 1 and 7 count as the weekend. Colour and font are switched by separate options,
        // and weekend days of neighbouring months get neither.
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

    // Month numbers wrap at the year's ends: in December the next month is 1, in January the
    // previous one is 12.
    const int next = MonthValue == 12 ? 1 : MonthValue + 1;
    const int previous = MonthValue == 1 ? 12 : MonthValue - 1;
    // Only cells that took the neighbouring-month look can be hidden; a selected day or today
    // stays readable even when its month is switched off.
    const bool hidden = indirect && ((!OptionsValue.Has(coShowNextMonth) && month == next) ||
                                     (!OptionsValue.Has(coShowPreviousMonth) && month == previous));
    if (hidden) {
        // The number stays, drawn in the background colour.
        CellFontScratch.Assign(*font);
        // Recoloured on a scratch copy, because the font chosen above is shared by other cells.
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
    // Month 3 gives "03" and 12 gives "12". The closing zero is needed because the array is
    // appended as a C string.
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
    // One week number for each grid row, written to panel column 0 beside that row's days.
    const std::array<int, MonthGrid::Rows> weeks = Grid().WeekNumbers();
    char buffer[12];
    for (int row = 0; row < MonthGrid::Rows; ++row)
        Cell(row + 1, 0).SetCaption(NumberText(buffer, weeks[static_cast<std::size_t>(row)]));
}

void MonthCalendar::UpdateDateLabel()
{
    // After the today button the start is set and the end is not: the
    // label then shows the start alone.
    if (SelectionStartValue == 0) {
        // With no selection the label shows the calendar's own date.
        Label->SetCaption(FormatDate(DateFormatValue, GetDate()));
    } else if (SelectionStartValue == SelectionEndValue || SelectionEndValue == 0) {
        Label->SetCaption(FormatDate(DateFormatValue, SelectionStartValue));
    } else {
        std::string range;
        // Both ends are written inside one try, so a picture that fails on either end puts the
        // fallback on both and the label never mixes two forms.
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
    // The added one skips the week column at panel column 0.
    return WeekdayColumnOf(weekday, FirstDayOfWeekValue) + 1;
}

int MonthCalendar::FirstWeekOfMonth(int month) const
{
    // Takes the week of the grid's first row, for any month of the shown year.
    return MonthGrid(YearValue, month, FirstDayOfWeekValue).WeekNumbers()[0];
}

int MonthCalendar::WeeksInYear(int year) const
{
    // January serves only to build a grid for the year.
    return MonthGrid(year, 1, FirstDayOfWeekValue).WeeksInYear();
}
