#pragma once
#include "date/DateTime.h"

#include <string>

// The main window as the tray, the menus and the small windows see it: its
// visibility, its calendar's date, the left status panel and its close.
// The main window implements it; tests stand in for it.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    virtual bool IsWindowVisible() const = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void MinimizeWindow() = 0;
    // Brings the window back out of the minimised state.
    virtual void RestoreWindow() = 0;
    virtual void BringWindowToFront() = 0;

    // The month calendar's date.
    virtual DateTime GetDate() const = 0;
    virtual void SetDate(DateTime date) = 0;
    // The left status panel's date in the form the settings choose.
    virtual void UpdateStatusDate() = 0;
    // The right status panel's day of the year and week of the calendar's
    // date; the shared day and week texts become that date's.
    virtual void UpdateDayWeekPanel() = 0;
    // A message in the right status panel, there until the next refresh.
    virtual void SetRightPanelText(const std::string& text) = 0;
    // Whether the right status panel shows the text whole at its present
    // width.
    virtual bool RightPanelHolds(const std::string& text) const = 0;

    // Asks the window to close the normal way (the settings are written).
    virtual void CloseWindow() = 0;
};
