#pragma once
#include "date/DateTime.h"
#include "monthcal/CalendarMessages.h"
#include "monthcal/CalendarOptions.h"
#include "monthcal/Glyph.h"
#include "monthcal/MonthGrid.h"
#include "monthcal/Panel.h"
#include "monthcal/PointerRouter.h"
#include "monthcal/SpeedButton.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The month calendar: one month as a grid of day cells under a header with
// the month and year buttons, a row of day names, a week-number column and
// a footer with the date label and the today and clear buttons. The
// control is a tree of panels that its view paints; everything it shows is
// rebuilt by UpdateCalendar from the state below.
//
// Setters of numbers, colours, texts and options do nothing when the new
// value equals the stored one; those that change what is shown end in
// UpdateCalendar unless their comment says otherwise.
class MonthCalendar : public Panel {
public:
    MonthCalendar();
    ~MonthCalendar() override;

    // After a window has applied its design settings: re-applies the
    // glyphs, moves to today when csSetTodayOnStartup is on, rebuilds.
    virtual void Loaded();

    // --- The displayed date ---------------------------------------------
    int Year() const { return YearValue; }
    int Month() const { return MonthValue; }
    int Day() const { return DayValue; }
    // Years are held to 1900..2100, months to 1..12, days to the month; a
    // day beyond the new month's length is cut to it.
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    DateTime GetDate() const;
    // Shows the day of any date of years 1..9999; the selection stays.
    void SetDate(DateTime date);
    // Takes the day of a date without any limit and without rebuilding.
    // Raises EConvertError for a date outside years 1..9999.
    void StoreDate(DateTime date);

    // --- The selection (0 = none) ----------------------------------------
    DateTime SelectionStart() const { return SelectionStartValue; }
    DateTime SelectionEnd() const { return SelectionEndValue; }
    // Moves the start and shows its month; keeps start <= end, and both
    // equal when range selection is off. Raises EConvertError for a date
    // outside years 1..9999 before changing anything.
    void SetSelectionStart(DateTime date);
    void SetSelectionEnd(DateTime date);
    void ClearSelection();

    // --- Look ------------------------------------------------------------
    const std::string& DateFormat() const { return DateFormatValue; }
    void SetDateFormat(std::string_view format);
    CalendarOptions Options() const { return OptionsValue; }
    void SetOptions(CalendarOptions options);
    HeaderCaptionFormat HeaderFormat() const { return HeaderFormatValue; }
    void SetHeaderFormat(HeaderCaptionFormat format);
    FirstDayOfWeek FirstWeekday() const { return FirstDayOfWeekValue; }
    void SetFirstDayOfWeek(FirstDayOfWeek firstDay);
    // The texts; changing them in place rebuilds.
    CalendarMessages& Messages() { return MessagesValue; }
    const CalendarMessages& Messages() const { return MessagesValue; }
    std::string GetVersion() const;
    void SetVersion(std::string_view) {}

    ColorNumber DayColor() const { return DayColorValue; }
    ColorNumber WeekEndColor() const { return WeekEndColorValue; }
    ColorNumber SelectedColor() const { return SelectedColorValue; }
    ColorNumber DayNameColor() const { return DayNameColorValue; }
    ColorNumber WeekColor() const { return WeekColorValue; }
    ColorNumber TodayColor() const { return TodayColorValue; }
    ColorNumber IndirectColor() const { return IndirectColorValue; }
    ColorNumber HeaderColor() const;
    ColorNumber FooterColor() const;
    void SetDayColor(ColorNumber color);
    void SetWeekEndColor(ColorNumber color);
    void SetSelectedColor(ColorNumber color);
    // Recolour their cells without a rebuild.
    void SetDayNameColor(ColorNumber color);
    void SetWeekColor(ColorNumber color);
    void SetTodayColor(ColorNumber color);
    void SetIndirectColor(ColorNumber color);
    // The header's and the footer's own background.
    void SetHeaderColor(ColorNumber color);
    void SetFooterColor(ColorNumber color);

    // The calendar's own font objects. A setter copies into them; changing
    // one of the seven cell fonts in place rebuilds as well.
    Font& SelectedFont() { return SelectedFontValue; }
    Font& TodayFont() { return TodayFontValue; }
    Font& DayFont() { return DayFontValue; }
    Font& WeekEndFont() { return WeekEndFontValue; }
    Font& IndirectFont() { return IndirectFontValue; }
    Font& WeekDaysFont() { return WeekDaysFontValue; }
    Font& WeeksFont() { return WeeksFontValue; }
    const Font& TodayFont() const { return TodayFontValue; }
    const Font& DayFont() const { return DayFontValue; }
    const Font& WeekEndFont() const { return WeekEndFontValue; }
    const Font& IndirectFont() const { return IndirectFontValue; }
    const Font& WeekDaysFont() const { return WeekDaysFontValue; }
    const Font& WeeksFont() const { return WeeksFontValue; }
    // The date label's own font.
    Font& DateLabelFont();
    void SetSelectedFont(const Font& font) { SelectedFontValue.Assign(font); }
    void SetTodayFont(const Font& font) { TodayFontValue.Assign(font); }
    void SetDayFont(const Font& font) { DayFontValue.Assign(font); }
    void SetWeekEndFont(const Font& font) { WeekEndFontValue.Assign(font); }
    void SetIndirectFont(const Font& font) { IndirectFontValue.Assign(font); }
    void SetWeekDaysFont(const Font& font) { WeekDaysFontValue.Assign(font); }
    void SetWeeksFont(const Font& font) { WeeksFontValue.Assign(font); }
    // Copies the font into the label, then places the label in the footer
    // (centred vertically) or out of view when it is switched off.
    void SetDateLabelFont(const Font& font);

    // A glyph replaces its button's caption; an empty one brings the
    // caption back.
    const ButtonGlyph& YearPlusGlyph() const;
    const ButtonGlyph& YearMinusGlyph() const;
    const ButtonGlyph& MonthPlusGlyph() const;
    const ButtonGlyph& MonthMinusGlyph() const;
    const ButtonGlyph& TodayButtonGlyph() const;
    const ButtonGlyph& ClearButtonGlyph() const;
    void SetYearPlusGlyph(const ButtonGlyph& glyph);
    void SetYearMinusGlyph(const ButtonGlyph& glyph);
    void SetMonthPlusGlyph(const ButtonGlyph& glyph);
    void SetMonthMinusGlyph(const ButtonGlyph& glyph);
    void SetTodayButtonGlyph(const ButtonGlyph& glyph);
    void SetClearButtonGlyph(const ButtonGlyph& glyph);

    // --- Layout and rebuild ----------------------------------------------
    // Texts that do not depend on the displayed month.
    void UpdateCaptions();
    // Places the buttons and the grid; runs on every resize.
    void ArrangeControls();
    // Keeps the control at least 98 pixels wide (a narrower size becomes 108).
    void CalendarCanResize(Panel& sender, int& newWidth, int& newHeight, bool& resize);
    // The page of the displayed month, by the calendar's first day.
    MonthGrid Grid() const;
    // Styles one day cell of a month (its tag) that shows that day.
    virtual void UpdateDayCell(Panel& cell, int month, int64_t day);
    // The complete rebuild of texts, colours and fonts.
    virtual void UpdateCalendar();
    // The grid column 1..7 of a weekday (1 = Sunday).
    int WeekdayColumn(int weekday) const;
    // The week number of the first of a month of the displayed year.
    int FirstWeekOfMonth(int month) const;
    int WeeksInYear(int year) const;
    // Reactions to the platform: the control's enabled state, the system colours.
    void EnabledChanged();
    void SystemColorsChanged();

    // --- Interaction -----------------------------------------------------
    void MonthButtonClick(Panel& sender);
    void YearButtonClick(Panel& sender);
    void TodayButtonClick(Panel& sender);
    void ClearButtonClick(Panel& sender);
    void HeaderClick(Panel& sender);
    void DayCellMouseDown(Panel& sender, MouseButton button, ShiftState shift, int x, int y);
    // The keyboard's way of picking a day: the day that lies that many
    // months and days from the calendar's date is selected as a left click
    // on it would, OnClick included. Nothing happens at the ends of years
    // 1..9999.
    void SelectByKeyboard(int months, int days);

    // Fired by a click on the header outside its buttons; Sender is the
    // calendar. OnClick and OnDblClick are the panel's own.
    PanelEvent OnHeaderClick;

    // The mouse, in the calendar's coordinates, as its view receives it.
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) { Pointer.MouseDown(button, shift, x, y); }
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) { Pointer.MouseUp(button, shift, x, y); }
    void MouseMove(ShiftState shift, int x, int y) { Pointer.MouseMove(shift, x, y); }
    void MouseLeave() { Pointer.MouseLeave(); }
    PointerRouter::HintSpot HintAt(int x, int y) { return Pointer.HintAt(x, y); }

    // --- Sub-controls ----------------------------------------------------
    static constexpr int CellRows = 7;
    static constexpr int CellColumns = 8;
    Panel& HeaderPanel() { return *Header; }
    const Panel& HeaderPanel() const { return *Header; }
    Panel& FooterPanel() { return *Footer; }
    Panel& BodyPanel() { return *Body; }
    Panel& DateLabel() { return *Label; }
    // Row 0 holds the corner and the day names, column 0 the week numbers.
    Panel& Cell(int row, int column) { return *Cells[CellIndex(row, column)]; }
    const Panel& Cell(int row, int column) const { return *Cells[CellIndex(row, column)]; }
    static std::size_t CellIndex(int row, int column)
    {
        return static_cast<std::size_t>(row) * CellColumns + static_cast<std::size_t>(column);
    }
    // Grid row 0..5, column 0..6 of the 42 day cells.
    Panel& DayCell(int row, int column) { return Cell(row + 1, column + 1); }
    // Where a panel sits in the day grid, when it is a day cell.
    std::optional<GridCell> DayCellOf(const Panel& panel) const;
    CalendarButton& BtnYearPlus() { return *YearPlusButton; }
    CalendarButton& BtnYearMinus() { return *YearMinusButton; }
    CalendarButton& BtnMonthPlus() { return *MonthPlusButton; }
    CalendarButton& BtnMonthMinus() { return *MonthMinusButton; }
    CalendarButton& BtnToday() { return *TodayButton; }
    CalendarButton& BtnClear() { return *ClearButton; }

protected:
    bool CanResize(int& newWidth, int& newHeight) override;
    void Resized() override;
    void FrameChanged() override;
    void FontChanged() override;

private:
    void CreateSubControls();
    CalendarButton& CreateButton(Panel& parent, std::string_view caption, void (MonthCalendar::*click)(Panel&));
    void ApplyOptions();
    void SettingsChanged();
    void SetGlyphOf(CalendarButton& button, const ButtonGlyph& glyph);
    void LimitDayToMonth();
    void FillGrid();
    void UpdateHeaderText();
    void UpdateWeekColumn();
    void UpdateDateLabel();

    int YearValue = 0;
    int MonthValue = 1;
    int DayValue = 1;
    DateTime SelectionStartValue = 0;
    DateTime SelectionEndValue = 0;
    std::string DateFormatValue = "dd.mm.yyyy";
    CalendarOptions OptionsValue = DefaultCalendarOptions;
    HeaderCaptionFormat HeaderFormatValue = hfMMMMYYYY;
    FirstDayOfWeek FirstDayOfWeekValue = FirstDayOfWeek::Monday;
    CalendarMessages MessagesValue;
    uint16_t VersionNumber = 0x0102;

    ColorNumber DayColorValue = clYellow;
    ColorNumber WeekEndColorValue = clAqua;
    ColorNumber SelectedColorValue = clNavy;
    ColorNumber DayNameColorValue = 0xFF8000;
    ColorNumber WeekColorValue = 0xFF8000;
    ColorNumber TodayColorValue = 0x4080FF;
    ColorNumber IndirectColorValue = clBtnFace;

    Font SelectedFontValue;
    Font TodayFontValue;
    Font DayFontValue;
    Font WeekEndFontValue;
    Font IndirectFontValue;
    Font WeekDaysFontValue;
    Font WeeksFontValue;

    Panel* Header = nullptr;
    Panel* Footer = nullptr;
    Panel* Label = nullptr;
    Panel* Body = nullptr;
    CalendarButton* YearPlusButton = nullptr;
    CalendarButton* YearMinusButton = nullptr;
    CalendarButton* MonthPlusButton = nullptr;
    CalendarButton* MonthMinusButton = nullptr;
    CalendarButton* TodayButton = nullptr;
    CalendarButton* ClearButton = nullptr;
    std::array<Panel*, CellRows * CellColumns> Cells{};
    bool Built = false;
    // The page the day cells were last filled from: a press reads its day
    // here, never from a cell's caption. None before the first fill.
    std::optional<MonthGrid> FilledGrid;

    PointerRouter Pointer;

    // Scratch state of one rebuild, kept so that a rebuild allocates nothing
    // once the texts have been seen.
    int64_t RebuildToday = 0;
    Font CellFontScratch;
    std::string HeaderScratch;
};
