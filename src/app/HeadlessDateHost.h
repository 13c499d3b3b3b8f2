#pragma once
#include "datetools/QuietDateToolsHost.h"
#include "monthcal/MonthCalendar.h"

#include <string>

// The main window as the date tools see it, for a run without a window: the
// month calendar's model as designed holds the date, the input box and the
// right status panel are plain texts, and the hours projection calls the
// utility library as the window does. Focus, selection of the box, the
// left panel, the bar's hint and the month menu have nothing to show here.
class HeadlessDateHost : public QuietDateToolsHost {
public:
    HeadlessDateHost();

    // The right status panel as the last command left it.
    const std::string& RightPanelText() const { return RightPanel; }

    DateTime GetDate() const override;
    void SetDate(DateTime date) override;
    void SetSelectionStart(DateTime date) override;
    void SetMonth(int month) override;
    void SetFirstDayOfWeek(FirstDayOfWeek firstDay) override;
    std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const override;
    HoursProjection ProjectHours(double hours, double hoursPerDay, double hoursDone) override;

private:
    MonthCalendar Calendar;
};
