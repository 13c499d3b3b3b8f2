#pragma once
#include "date/DateTime.h"
#include "settings/Settings.h"

#include <functional>
#include <optional>
#include <string>

// What the left status panel shows for a date: its width, and its text
// (none for an unknown form, which leaves the old text standing).
struct StatusDateForm {
    int Width = 126;
    std::optional<std::string> Text;
};

// The utility library's Julian date of a date; empty when it can't be had.
using JulianDateSource = std::function<std::optional<DateTime>(DateTime)>;

StatusDateForm StatusDateText(const UserSettings& settings, DateTime date, const JulianDateSource& julianDate);

// The right panel: "D:348   Wk:50".
std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText);
