#pragma once
#include "monthcal/MonthCalendar.h"
#include "settings/SettingsFile.h"

// The main window's share of the settings file while no window is open:
// the window's design place and the month grid's design colours and fonts,
// until a settings file read into it replaces them. Lets a command change
// the file without a display and write back all that it read.
class ClosedWindowSettings : public SettingsFileTarget {
public:
    ClosedWindowSettings();

    int WindowLeft() const override { return Left; }
    int WindowTop() const override { return Top; }
    void SetWindowLeft(int left) override { Left = left; }
    void SetWindowTop(int top) override { Top = top; }
    ColorNumber CalendarColor(CalendarStyle style) const override;
    void SetCalendarColor(CalendarStyle style, ColorNumber color) override;
    Font& CalendarFont(CalendarStyle style) override;
    const Font& CalendarFont(CalendarStyle style) const override;

private:
    int Left;
    int Top;
    MonthCalendar Calendar;
};
