#pragma once
#include "commands/CalendarStyleAccess.h"
#include "settings/SettingsFile.h"

#include <QWidget>

// The main window and its month grid as the settings file reads and writes
// them: the window's place, and the grid's six colours and fonts.
class SettingsFileAccess : public SettingsFileTarget {
public:
    SettingsFileAccess(QWidget& window, TmxCalendar& calendar);

    int WindowLeft() const override;
    int WindowTop() const override;
    void SetWindowLeft(int left) override;
    void SetWindowTop(int top) override;
    TColor CalendarColor(CalendarStyle style) const override;
    void SetCalendarColor(CalendarStyle style, TColor color) override;
    Font& CalendarFont(CalendarStyle style) override;
    const Font& CalendarFont(CalendarStyle style) const override;

private:
    QWidget& Window;
    TmxCalendar& Calendar;
};
