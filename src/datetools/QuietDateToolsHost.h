#pragma once
#include "datetools/DateToolsHost.h"

#include <string>

// The window as the date tools see it where nothing is shown: the input box
// and the right status panel are plain texts, and focus, the left panel,
// the bar's hint, the unit button and the month menu do nothing. Hosts
// without a window (the command line, fuzzing, benchmarks) start from it,
// keep the calendar's date as they need and change what else they use.
class QuietDateToolsHost : public DateToolsHost {
public:
    std::string Input;
    std::string RightPanel;

    void SetMonth(int) override {}
    void SetFirstDayOfWeek(FirstDayOfWeek) override {}
    void FocusCalendar() override {}

    void UpdateStatusDate() override {}
    std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const override
    {
        return dayOfYearText + weekNumberText;
    }
    void SetLeftPanelText(const std::string&) override {}
    void SetLeftPanelWidth(int) override {}
    void SetRightPanelText(const std::string& text) override { RightPanel = text; }
    void SetStatusBarHint(const std::string&) override {}

    std::string InputText() const override { return Input; }
    void SetInputText(const std::string& text) override { Input = text; }
    bool InputHasFocus() const override { return true; }
    void FocusInput() override {}
    void SelectAllInput() override {}

    void SetUnitButtonCaption(const std::string&) override {}
    void PopUpMonthSelectorAtCursor() override {}

    // No utility library: nothing is projected.
    HoursProjection ProjectHours(double, double, double) override { return {}; }
};
