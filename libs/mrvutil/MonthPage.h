#pragma once
#include "date/DateTime.h"

#include <array>
#include <vector>

// What a picture of one month shows, worked out before anything is drawn:
// the month, the weekday of each column, the weeks with their numbers, and
// which cells are weekend days or today.
struct MonthPageDay {
    int Day = 0;  // 0 for a cell outside the month
    bool Today = false;
};

struct MonthPageWeek {
    int WeekNumber = 0;
    std::array<MonthPageDay, 7> Days{};
};

struct MonthPage {
    int Year = 0;
    int Month = 0;
    std::array<int, 7> ColumnWeekdays{};  // 1 = Sunday ... 7 = Saturday
    std::array<bool, 7> WeekendColumns{};
    std::vector<MonthPageWeek> Weeks;  // four to six
};

// The month of date. Weeks begin on firstWeekday (1 = Sunday ... 7 =
// Saturday) and are numbered the way the program numbers weeks beginning on
// that day (firstWeekday 2 gives ISO weeks); weekendDays[w] marks weekday w
// (index 0 unused).
MonthPage BuildMonthPage(DateTime date, DateTime today, int firstWeekday, const std::array<bool, 8>& weekendDays);
