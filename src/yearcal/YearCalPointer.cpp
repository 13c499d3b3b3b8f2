#include "yearcal/YearCalendar.h"

#include <algorithm>

void YearCalendar::DateAtPoint(int X, int Y)
{
    if (!YearHasDates())
        return;
    const int x0 = HorzMonthGapValue / 2;
    const int y0 = VertMonthGapValue / 2;
    // Integer division cuts toward zero here, also for points left of or
    // above the first block; the limits below bring them back in.
    const int px = X + HorzDayGapValue / 2;
    const int blockColumn = px / MonthWidth();
    const int rx = px % MonthWidth();
    const int dayColumn = std::clamp((rx - x0) / DayColumnWidth(), 0, 6);

    const int py = Y + VertDayGapValue / 2;
    const int blockRow = py / MonthHeight();
    const int ry = py % MonthHeight();
    // The title and letter rows count as the first week row.
    const int weekRow = std::clamp((ry - y0) / std::max(1, RowHeight()) - 2, 0, 5);

    const int m = std::clamp(NumColumnsValue * blockRow + blockColumn + 1, 1, 12);
    const int d = std::clamp(dayColumn + 7 * weekRow + 2 - FirstColumn(m), 1, MonthDays(YearValue, m));
    SelectedDateValue = MakeDate(YearValue, m, d);
}

std::optional<EdgeRect> YearCalendar::DayBox(DateTime date) const
{
    if (!YearHasDates())
        return std::nullopt;
    const YearMonthDay day = BreakDate(date);
    if (day.Year != YearValue)
        return std::nullopt;  // a date of another year has no number here
    const int w = DigitWidthValue;
    const int h = DigitHeightValue;
    const int k = (day.Day - 1) + (FirstColumn(day.Month) - 1);
    const int blockColumn = (day.Month - 1) % NumColumnsValue;
    const int blockRow = (day.Month - 1) / NumColumnsValue;
    const int left = DayColumnWidth() * (k % 7) + MonthWidth() * blockColumn + HorzMonthGapValue / 2;
    const int top = RowHeight() * (k / 7 + 2) + MonthHeight() * blockRow + VertMonthGapValue / 2;
    // One-digit numbers sit half a digit further right.
    const int s = day.Day < 10 ? -(w / 2) : w / 3;
    return EdgeRect{left - s, top, left + 2 * w + 1, top + h - 1};
}

void YearCalendar::SelectDate(DateTime date)
{
    if (YearHasDates() && BreakDate(date).Year == YearValue)
        SelectedDateValue = date;
}

void YearCalendar::ToggleHighlight()
{
    if (Surface == nullptr)
        return;
    Canvas& canvas = *Surface;
    try {
        const std::optional<EdgeRect> box = DayBox(SelectedDateValue);
        if (!box)
            return;
        canvas.SetPenMode(pmXor);
        canvas.Polygon({Point{box->Left, box->Top}, Point{box->Right, box->Top}, Point{box->Right, box->Bottom},
                        Point{box->Left, box->Bottom}});
    } catch (...) {
        // The box is only a cue while the button is down; never worth an error.
    }
    canvas.SetPenMode(pmCopy);
    if (OnPictureChanged)
        OnPictureChanged();
}

bool YearCalendar::WantsHitTest() const
{
    return YearHasDates() && (OnMouseDown || OnClick || OnDblClick);
}

void YearCalendar::MouseDown(MouseButton Button, ShiftState Shift, int X, int Y)
{
    if (!YearHasDates())
        return;
    if (WantsHitTest()) {
        DateAtPoint(X, Y);
        if (Button == MouseButton::Left)
            ToggleHighlight();
    }
    if (OnMouseDown)
        OnMouseDown(*this, Button, Shift, X, Y, SelectedDateValue);
}

void YearCalendar::MouseUp(MouseButton Button, ShiftState Shift, int X, int Y)
{
    if (!YearHasDates())
        return;
    if (WantsHitTest() && Button == MouseButton::Left)
        ToggleHighlight();
    if (OnMouseUp)
        OnMouseUp(*this, Button, Shift, X, Y, SelectedDateValue);
}

void YearCalendar::Click()
{
    if (YearHasDates() && OnClick)
        OnClick(*this, SelectedDateValue);
}

void YearCalendar::DblClick()
{
    if (YearHasDates() && OnDblClick)
        OnDblClick(*this, SelectedDateValue);
}
