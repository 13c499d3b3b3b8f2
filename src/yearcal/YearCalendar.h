#pragma once
#include "date/DateTime.h"
#include "date/FirstDayOfWeek.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Mouse.h"

#include <cstdint>
#include <functional>
#include <optional>

enum YearCalBorder { boNone, boSingle, boRaised, boLowered };
// Also used as 0 and 1 in the column arithmetic.
enum MonthMode { mmBackground, mmForeground };

class YearCalendar;

using YearCalMouseEvent = std::function<void(YearCalendar& Sender, MouseButton Button, ShiftState Shift, int X, int Y,
                                             DateTime SelectedDate)>;
using YearCalDateEvent = std::function<void(YearCalendar& Sender, DateTime SelectedDate)>;

// A whole year as a grid of small month blocks: title, weekday letters and
// day numbers, with today's month and day marked. A press tells the owner
// which date lies under the pointer.
//
// The control paints itself on the canvas its host gives it and sizes
// itself to its content at every paint. Its host also provides the window
// system's own Enabled, Visible and hint handling.
//
// Only years 1 to 9999 have dates. In any other year the blocks keep their
// titles and letters but show no numbers, and presses report nothing.
class YearCalendar {
public:
    YearCalendar();
    YearCalendar(const YearCalendar&) = delete;
    YearCalendar& operator=(const YearCalendar&) = delete;

    // The surface to paint on, owned by the host; it keeps pen, brush and
    // font between paints and presses. Attaching one paints at once.
    void SetCanvas(Canvas* canvas);

    // Properties. Each setter ignores an unchanged value and a value outside
    // its limits; otherwise it stores the value and repaints at once.
    ::Font& Font() { return FontValue; }  // changes repaint too
    const ::Font& Font() const { return FontValue; }
    void SetFont(const ::Font& font) { FontValue.Assign(font); }
    ColorNumber Color() const { return ColorValue; }
    void SetColor(ColorNumber color);
    bool DisplayYear() const { return DisplayYearValue; }
    void SetDisplayYear(bool on);
    bool Ctl3D() const { return Ctl3DValue; }
    void SetCtl3D(bool on);
    ColorNumber MonthColor() const { return MonthColorValue; }
    void SetMonthColor(ColorNumber color);
    ColorNumber CurMonthColor() const { return CurMonthColorValue; }
    void SetCurMonthColor(ColorNumber color);
    MonthMode CurMonthMode() const { return CurMonthModeValue; }
    void SetCurMonthMode(MonthMode mode);
    ColorNumber SaturdayColor() const { return SaturdayColorValue; }
    void SetSaturdayColor(ColorNumber color);
    ColorNumber SundayColor() const { return SundayColorValue; }
    void SetSundayColor(ColorNumber color);
    ColorNumber WeekColor() const { return WeekColorValue; }
    void SetWeekColor(ColorNumber color);
    ColorNumber CurDayColor() const { return CurDayColorValue; }
    void SetCurDayColor(ColorNumber color);
    ColorNumber LineColor() const { return LineColorValue; }
    void SetLineColor(ColorNumber color);
    int NumColumns() const { return NumColumnsValue; }
    void SetNumColumns(int columns);  // 1, 2, 3, 4 or 6
    int32_t Year() const { return YearValue; }
    void SetYear(int32_t year);  // below 100: plus 1900
    // The year SetYear stores for a value.
    static int32_t ShownYear(int32_t year) { return year < 100 ? year + 1900 : year; }
    int VertDayGap() const { return VertDayGapValue; }
    void SetVertDayGap(int gap);  // 0..50
    int HorzDayGap() const { return HorzDayGapValue; }
    void SetHorzDayGap(int gap);  // 1..255
    int VertMonthGap() const { return VertMonthGapValue; }
    void SetVertMonthGap(int gap);  // 2..255
    int HorzMonthGap() const { return HorzMonthGapValue; }
    void SetHorzMonthGap(int gap);  // 2..255
    bool Lines() const { return LinesValue; }
    void SetLines(bool on);
    YearCalBorder Border() const { return BorderValue; }
    void SetBorder(YearCalBorder border);  // shows at the next paint
    FirstDayOfWeek StartingDay() const { return StartingDayValue; }
    void SetStartingDay(FirstDayOfWeek day);

    // Events, each fired only when assigned.
    YearCalMouseEvent OnMouseDown;
    YearCalMouseEvent OnMouseUp;
    YearCalDateEvent OnClick;
    YearCalDateEvent OnDblClick;

    // For the host: the paint changed the control's size (told before
    // anything is drawn at the new size), and the picture changed.
    std::function<void(int width, int height)> OnResize;
    std::function<void()> OnPictureChanged;

    // Working values of the last paint.
    int Width() const { return WidthValue; }
    int Height() const { return HeightValue; }
    int DigitWidth() const { return DigitWidthValue; }
    int DigitHeight() const { return DigitHeightValue; }
    // 7 x (2w + HorzDayGap) + HorzMonthGap and 8 x (h + VertDayGap) +
    // VertMonthGap, from the digit size of the last paint.
    int MonthWidth() const;
    int MonthHeight() const;
    int TodayYear() const { return TodayYearValue; }
    int TodayMonth() const { return TodayMonthValue; }
    int TodayDay() const { return TodayDayValue; }
    DateTime SelectedDate() const { return SelectedDateValue; }

    // Whether Year has dates at all (1..9999).
    bool YearHasDates() const;
    // Top-left corner of month m's block.
    Point MonthOrigin(int m) const;

    // The whole picture; removes the highlight box.
    void Paint();
    // Month m (1..12) of Year with its block's top-left corner at (x, y).
    void DrawMonth(int m, int x, int y);
    // The date of Year under the point, stored in SelectedDate.
    void DateAtPoint(int X, int Y);
    // XOR-draws the box around SelectedDate's number; a second call with an
    // unchanged picture takes it away again. Never fails.
    void ToggleHighlight();
    // The box around a date's number, the one ToggleHighlight draws; none
    // for a date of another year.
    std::optional<EdgeRect> DayBox(DateTime date) const;
    // Makes a date of Year the selected one, as a press on it would, without
    // drawing anything; a date of another year is ignored.
    void SelectDate(DateTime date);

    // What the window system calls. It delivers a left click as press,
    // click, release and a double click as press, click, release, double
    // click, second press (with ShiftFlag::Double), release.
    void MouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
    void MouseUp(MouseButton Button, ShiftState Shift, int X, int Y);
    void Click();
    void DblClick();

private:
    void Repaint();
    void UpdateMetrics();
    void DrawBorder();
    void DrawSeparators();
    void DrawMonthFrames();
    void DrawLines();
    int DayColumnWidth() const;
    int RowHeight() const;
    // Column 1..7 of the first day of month m.
    int FirstColumn(int m) const;
    bool WantsHitTest() const;
    template <typename T> void Store(T& field, T value);

    Canvas* Surface = nullptr;

    ::Font FontValue;
    ColorNumber ColorValue = clBtnFace;
    bool DisplayYearValue = false;
    bool Ctl3DValue = true;
    ColorNumber MonthColorValue = clNavy;
    ColorNumber CurMonthColorValue = clBlue;
    MonthMode CurMonthModeValue = mmForeground;
    ColorNumber SaturdayColorValue = clBlack;
    ColorNumber SundayColorValue = clRed;
    ColorNumber WeekColorValue = clMaroon;
    ColorNumber CurDayColorValue = clBlue;
    ColorNumber LineColorValue = clBlack;
    int NumColumnsValue = 4;
    int32_t YearValue = 1998;
    int VertDayGapValue = 0;
    int HorzDayGapValue = 8;
    int VertMonthGapValue = 8;
    int HorzMonthGapValue = 10;
    bool LinesValue = true;
    YearCalBorder BorderValue = boLowered;
    FirstDayOfWeek StartingDayValue = FirstDayOfWeek::Sunday;

    int WidthValue = 100;
    int HeightValue = 100;
    int DigitWidthValue = 0;
    int DigitHeightValue = 0;
    int TodayYearValue = 0;
    int TodayMonthValue = 0;
    int TodayDayValue = 0;
    DateTime SelectedDateValue = 0;
};
