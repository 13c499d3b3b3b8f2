#pragma once
#include "date/DateTime.h"
#include "datetools/DateTools.h"
#include "platform/Mouse.h"
#include "yearcal/YearCalendar.h"

#include <cstdint>
#include <optional>
#include <string>

class DateToolsHost;
struct ProgramState;
struct UserSettings;

// The annual window's caption for the text of its year box.
std::string AnnualCaption(const std::string& yearText);

// A year as the annual window shows it: the year control's year and the
// year box's text.
struct AnnualYear {
    int32_t Year = 0;
    std::string Text;
};

// The window shows only years that have dates, 1 to 9999, and names the
// year its control shows: a number below 100 is taken by the control as a
// year of the 1900s, and the year box and caption then say so.

// "<" and ">": the year shown for the box's number, moved by step. None
// when the box holds no whole number, or the step would leave the years the
// control can show (a step below 100 would jump into the 1900s).
std::optional<AnnualYear> StepYear(const std::string& yearBoxText, int step);

// Enter in the year box: the year the control shows for the typed number.
// None when the text is no whole number or names no year from 1 to 9999;
// the window then keeps its year and caption.
std::optional<AnnualYear> EnterYear(const std::string& yearBoxText);

// The year the window shows when it is first made: that of the main
// calendar's date, written "yyyy".
AnnualYear FirstAnnualYear(DateTime mainDate);

// The year control's first weekday column for the settings.
FirstDayOfWeek StartingDayFor(const UserSettings& settings);

// Clicks on the year calendar. With the link on, or once after a press
// with Shift held, a click moves the main calendar to the clicked day; a
// double click feeds the span measurement like one on the main calendar.
class AnnualCalendarClicks {
public:
    AnnualCalendarClicks(ProgramState& state, DateToolsHost& host);

    // The standing link, shown as the menu item's check mark.
    bool Linked() const { return Link; }
    void ToggleLink() { Link = !Link; }
    // Any button pressed with Shift held links the next click.
    void MouseDown(ShiftState shift);
    void Click(DateTime selectedDate);
    void DblClick(DateTime selectedDate);

private:
    ProgramState& State;
    DateToolsHost& Host;
    DateTools Tools;
    bool Link = false;
    bool LinkOnce = false;
};
