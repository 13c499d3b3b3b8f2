#pragma once
#include "date/DateTime.h"
#include "date/FirstDayOfWeek.h"

#include <optional>
#include <string>

// What the utility library's hours projection gave: whether the library
// could be loaded at all, and the projected number of days when it also
// has the "HrsProj" export.
struct HoursProjection {
    bool LibraryLoaded = false;
    std::optional<double> Days;
};

// The main window as the date tools see it: its month calendar, its status
// bar with a left and a right panel, the input box and the unit button, the
// month menu and the utility library. The main window implements it; tests
// stand in for it.
class DateToolsHost {
public:
    virtual ~DateToolsHost() = default;

    // The month calendar. Dates handed in always lie in years 1..9999.
    virtual DateTime GetDate() const = 0;
    virtual void SetDate(DateTime date) = 0;
    virtual void SetSelectionStart(DateTime date) = 0;
    virtual void SetMonth(int month) = 0;
    virtual void SetFirstDayOfWeek(FirstDayOfWeek firstDay) = 0;
    virtual void FocusCalendar() = 0;

    // The status bar.
    // The left panel's date in the form the settings choose, and its width.
    virtual void UpdateStatusDate() = 0;
    // The right panel's text of the day of the year and the week number.
    virtual std::string FormatDayWeekPanel(const std::string& dayOfYearText,
                                           const std::string& weekNumberText) const = 0;
    virtual void SetLeftPanelText(const std::string& text) = 0;
    virtual void SetLeftPanelWidth(int width) = 0;
    virtual void SetRightPanelText(const std::string& text) = 0;
    virtual void SetStatusBarHint(const std::string& hint) = 0;

    // The input box.
    virtual std::string InputText() const = 0;
    virtual void SetInputText(const std::string& text) = 0;
    virtual bool InputHasFocus() const = 0;
    virtual void FocusInput() = 0;
    virtual void SelectAllInput() = 0;

    // The caption of the unit button ("Weeks" or "Days").
    virtual void SetUnitButtonCaption(const std::string& caption) = 0;

    // Pops up the month menu with its top-left corner at the mouse cursor.
    virtual void PopUpMonthSelectorAtCursor() = 0;

    // Loads the utility library, calls "HrsProj" when it has it, frees it.
    virtual HoursProjection ProjectHours(double hours, double hoursPerDay, double hoursDone) = 0;
};
