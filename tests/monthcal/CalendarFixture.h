#pragma once
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "monthcal/MonthCalendar.h"
#include "monthcal/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A calendar that counts its rebuilds.
class CountingCalendar : public MonthCalendar {
public:
    void UpdateCalendar() override
    {
        ++Rebuilds;
        MonthCalendar::UpdateCalendar();
    }
    int Rebuilds = 0;
};

// A fixed English (United States) locale, a fixed today (14 December 2002)
// and fixed text metrics: 6 pixels a character, 13 a line at 8 points.
class CalendarTest : public ::testing::Test {
protected:
    static constexpr int TodayYear = 2002;
    static constexpr int TodayMonth = 12;
    static constexpr int TodayDay = 14;

    CalendarTest()
    {
        InstallLocale(EnglishUnitedStates());
        SetToday(MakeDate(TodayYear, TodayMonth, TodayDay));
        Calendar = std::make_unique<CountingCalendar>();
        Calendar->SetTextMeasurer(&Measurer);
    }

    ~CalendarTest() override
    {
        Calendar.reset();
        SetClock({});
    }

    static void SetToday(DateTime today)
    {
        SetClock([today] { return today; });
    }

    // The main window's size with the options it starts with, shown on a date.
    void ShowMonth(int year, int month, FirstDayOfWeek firstDay, int day = 1)
    {
        Calendar->SetBounds(0, 0, 250, 181);
        Calendar->SetFirstDayOfWeek(firstDay);
        Calendar->SetDate(MakeDate(year, month, day));
    }

    // A grid row as "day.tag" pairs: "25.11 26.11 ... 1.12".
    std::string GridRow(int row)
    {
        std::string text;
        for (int column = 0; column < 7; ++column) {
            const Panel& cell = Calendar->DayCell(row, column);
            text += (column ? " " : "") + cell.Caption() + "." + std::to_string(cell.Tag());
        }
        return text;
    }

    std::vector<std::string> WeekColumn()
    {
        std::vector<std::string> weeks;
        for (int row = 1; row <= 6; ++row)
            weeks.push_back(Calendar->Cell(row, 0).Caption());
        return weeks;
    }

    // The day cell showing a day number of a month (by its tag).
    Panel& CellShowing(int day, int month)
    {
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                Panel& cell = Calendar->DayCell(row, column);
                if (cell.Caption() == std::to_string(day) && cell.Tag() == month)
                    return cell;
            }
        }
        ADD_FAILURE() << "no cell shows " << day << "." << month;
        return Calendar->DayCell(0, 0);
    }

    // A press (and release) of the left button in the middle of a panel,
    // through the calendar's own mouse handling.
    void Click(const Panel& panel, ShiftState extra = {})
    {
        const Rect area = panel.RectInRoot();
        const int x = area.Left + area.Width / 2;
        const int y = area.Top + area.Height / 2;
        Calendar->MouseDown(MouseButton::Left, extra | ShiftFlag::Left, x, y);
        Calendar->MouseUp(MouseButton::Left, extra, x, y);
    }

    void Press(const Panel& panel, MouseButton button, ShiftState shift)
    {
        const Rect area = panel.RectInRoot();
        Calendar->MouseDown(button, shift, area.Left + area.Width / 2, area.Top + area.Height / 2);
    }

    FixedTextMeasurer Measurer{6, 13};
    std::unique_ptr<CountingCalendar> Calendar;
};
