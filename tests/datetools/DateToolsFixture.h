#pragma once
#include "date/Clock.h"
#include "date/DateText.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/WeekNumbering.h"
#include "datetools/DateTools.h"
#include "datetools/DateToolsHost.h"
#include "datetools/DayRange.h"
#include "datetools/ProgramState.h"
#include "support/RaisedError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Stands in for the main window: a calendar that holds one day, two panel
// texts, the bar's hint, an input box with focus and selection, the unit
// button and a utility library whose answer the test chooses. The left
// panel shows the short date, as the main window does by default.
class FakeHost : public DateToolsHost {
public:
    // The calendar.
    int64_t Day = 0;
    DateTime Selection = 0;
    int SetDateCalls = 0;
    int Month = 0;  // last SetMonth argument
    std::optional<FirstDayOfWeek> FirstDay;
    bool CalendarFocused = false;

    // The status bar.
    std::string LeftText;
    int LeftWidth = 126;
    std::string RightText;
    std::string Hint = "Double click to copy left panel to clipboard";
    int StatusDateUpdates = 0;

    // The input row.
    std::string Input;
    bool InputFocused = false;
    bool InputAllSelected = false;
    std::string UnitCaption = "Weeks";

    int MonthSelectorPopups = 0;

    // The utility library.
    HoursProjection Projection{true, 2.0};
    std::vector<std::array<double, 3>> ProjectionCalls;

    DateTime GetDate() const override { return static_cast<DateTime>(Day); }

    void SetDate(DateTime date) override
    {
        CheckValid(date);
        Day = WholeDays(date);
        ++SetDateCalls;
    }

    void SetSelectionStart(DateTime date) override
    {
        CheckValid(date);
        Selection = date;
        Day = WholeDays(date);
    }

    void SetMonth(int month) override
    {
        Month = month;
        const YearMonthDay day = BreakDate(GetDate());
        const int clamped = std::clamp(month, 1, 12);
        Day = WholeDays(MakeDate(day.Year, clamped, std::min(day.Day, MonthDays(day.Year, clamped))));
    }

    void SetFirstDayOfWeek(FirstDayOfWeek firstDay) override { FirstDay = firstDay; }

    void FocusCalendar() override
    {
        CalendarFocused = true;
        InputFocused = false;
    }

    void UpdateStatusDate() override
    {
        LeftWidth = 126;
        LeftText = ShortDateText(GetDate());
        ++StatusDateUpdates;
    }

    std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const override
    {
        return "D:" + dayOfYearText + "   Wk:" + weekNumberText;
    }

    void SetLeftPanelText(const std::string& text) override { LeftText = text; }
    void SetLeftPanelWidth(int width) override { LeftWidth = width; }
    void SetRightPanelText(const std::string& text) override { RightText = text; }
    void SetStatusBarHint(const std::string& hint) override { Hint = hint; }

    std::string InputText() const override { return Input; }

    void SetInputText(const std::string& text) override
    {
        Input = text;
        InputAllSelected = false;
    }

    bool InputHasFocus() const override { return InputFocused; }

    void FocusInput() override
    {
        InputFocused = true;
        CalendarFocused = false;
    }

    void SelectAllInput() override { InputAllSelected = true; }
    void SetUnitButtonCaption(const std::string& caption) override { UnitCaption = caption; }
    void PopUpMonthSelectorAtCursor() override { ++MonthSelectorPopups; }

    HoursProjection ProjectHours(double hours, double hoursPerDay, double hoursDone) override
    {
        ProjectionCalls.push_back({hours, hoursPerDay, hoursDone});
        return Projection;
    }

    // The real calendar is never handed a date it cannot show.
    static void CheckValid(DateTime date)
    {
        const bool valid = std::isfinite(date) && std::trunc(date) >= static_cast<double>(FirstValidDay) &&
                           std::trunc(date) <= static_cast<double>(LastValidDay);
        EXPECT_TRUE(valid) << "calendar handed " << date;
    }
};

// A fresh state, window and date tools for every test, in the English
// (United States) locale (picture m/d/yyyy) with today fixed.
class DateToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLocale(EnglishUnitedStates());
        SetToday(MakeDate(2005, 6, 15));
    }

    void TearDown() override
    {
        SetClock({});
        InstallLocale(EnglishUnitedStates());
    }

    static void SetToday(DateTime today)
    {
        SetClock([today] { return today; });
    }

    void ShowDate(int year, int month, int day) { Host.Day = WholeDays(MakeDate(year, month, day)); }
    DateTime Shown() const { return Host.GetDate(); }

    // Types a text into the input box and presses Enter.
    void Type(const std::string& text)
    {
        Host.Input = text;
        char key = EnterChar;
        Tools.CommandBoxKey(key);
    }

    // The right panel for a date: the day-and-week text in the default
    // ISO week mode.
    std::string DayWeekPanelOf(DateTime date) const;

    ProgramState State;
    FakeHost Host;
    DateTools Tools{State, Host};
};

inline std::string DateToolsTest::DayWeekPanelOf(DateTime date) const
{
    std::string day;
    std::string week;
    DayAndWeekText(date, WeekMode(State.Settings), day, week);
    return Host.FormatDayWeekPanel(day, week);
}

inline RaisedError DateEncodeError()
{
    return {ErrorKind::ConvertError, InvalidDateMessage};
}

inline bool operator==(const RaisedError& a, const RaisedError& b)
{
    return a.Kind == b.Kind && a.Message == b.Message;
}
