#pragma once
#include "commands/CalendarStyleAccess.h"
#include "settings/SettingsFile.h"

#include <QPoint>
#include <QWidget>

#include <optional>

// The main window and its month grid as the settings file reads and writes
// them: the window's place, and the grid's six colours and fonts.
class SettingsFileAccess : public SettingsFileTarget {
public:
    SettingsFileAccess(QWidget& window, MonthCalendar& calendar);

    // The window was shown at shownAt instead of its stored place, which lay
    // on no screen; unless it has been moved since, the stored place is the
    // one written back, so it is there again when that screen returns.
    void KeepStoredPlace(QPoint stored, QPoint shownAt);
    // The platform does not report where the window is: the place as read
    // is written back whatever the window's position claims.
    void KeepPlaceAsRead(QPoint stored);

    int WindowLeft() const override;
    int WindowTop() const override;
    void SetWindowLeft(int left) override;
    void SetWindowTop(int top) override;
    ColorNumber CalendarColor(CalendarStyle style) const override;
    void SetCalendarColor(CalendarStyle style, ColorNumber color) override;
    Font& CalendarFont(CalendarStyle style) override;
    const Font& CalendarFont(CalendarStyle style) const override;

private:
    QWidget& Window;
    MonthCalendar& Calendar;
    std::optional<QPoint> StoredPlace;
    std::optional<QPoint> ShownAt;  // none: kept wherever the window is

    QPoint PlaceToWrite() const;
};
