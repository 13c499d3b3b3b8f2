/*
 * Builds the texts of the two status panels from a date and the user's settings. The chosen form
 * decides both the text and the width of the date panel; the caller supplies the Julian date
 * lookup as a function, which may be absent or give no answer.
 */
#include "mainwindow/StatusText.h"

#include "date/CalendarHelpers.h"
#include "date/DateText.h"
#include "date/Locale.h"

#include <cmath>

namespace {

constexpr int NarrowWidth = 126;
constexpr int LongDateWidth = 165;
constexpr const char* JulianSuffix = "  (Julian)";

// Day counts of 1 January 1 and 31 December 9999.
constexpr double FirstDay = -693593;
constexpr double LastDay = 2958465;

bool IsDateInRange(double value)
{
    // The upper bound is exclusive at the next day, so a time on the last day still counts:
    // 2958465.75 passes and 2958466 does not.
    return std::isfinite(value) && value >= FirstDay && value < LastDay + 1;
}

}  // namespace

StatusDateForm StatusDateText(const UserSettings& settings, DateTime date, const JulianDateSource& julianDate)
{
    StatusDateForm form;
    form.Width = NarrowWidth;
    switch (settings.StatusForm) {
    case 0:
        // Drops the time of day by cutting towards zero: 46370.75 gives "46370".
        form.Text = std::to_string(static_cast<long long>(std::trunc(date)));
        break;
    case 1:
        form.Text = ShortDateText(date);
        break;
    case 2:
        form.Text = std::to_string(JulianDayNumber(date));
        break;
    case 3: {
        std::string text;
        // The library's answer is shown only when it is a date at all.
        if (const std::optional<DateTime> julian = julianDate ? julianDate(date) : std::nullopt;
            julian && IsDateInRange(*julian))
            text = ShortDateText(*julian);
        // Without a usable Julian date the panel shows the suffix alone.
        form.Text = text + JulianSuffix;
        break;
    }
    case 4:
        form.Width = LongDateWidth;
        form.Text = DateText(CurrentLocale().LongDatePicture, date);
        break;
    case 5:
        form.Text = settings.OwnDatePicture.empty() ? ShortDateText(date) : DateText(settings.OwnDatePicture, date);
        break;
    default:
        break;
    }
    return form;
}

std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText)
{
    return "D:" + dayOfYearText + "   Wk:" + weekNumberText;
}
