#include "date/CalendarHelpers.h"

#include "date/DateText.h"

#include <cmath>
#include <string_view>

namespace {

// The picture every split reads from: month, separator, day, separator,
// year, ten characters for every valid date.
const std::string SplitPicture = "mm/dd/yyyy";

}  // namespace

// The helpers below work on the numbers behind SplitDate's texts. For years
// 1 to 9999 BreakDate gives the same numbers without rendering and reading.

DateParts SplitDate(DateTime date)
{
    const std::string text = DateText(SplitPicture, date);
    const std::string_view view = text;
    return {std::string(view.substr(3, 2)), std::string(view.substr(0, 2)), std::string(view.substr(6, 4))};
}

DateTime StartOfYear(DateTime date)
{
    return MakeDate(BreakDate(date).Year, 1, 1);
}

DateTime WithYear(DateTime date, int year)
{
    const YearMonthDay numbers = BreakDate(date);
    return MakeDate(year, numbers.Month, numbers.Day);
}

YmdTexts DateDifferenceYmd(DateTime earlier, DateTime later)
{
    const YearMonthDay from = BreakDate(earlier);
    YearMonthDay to = BreakDate(later);
    if (from.Day > to.Day)  // the last month is not complete: borrow it
        to.Month = (to.Month - 1) % 12;
    int months;
    if (to.Month < from.Month) {
        months = to.Month + 12 - from.Month;
        --to.Year;
    } else {
        months = to.Month - from.Month;
    }
    const int years = to.Year - from.Year;
    const DateTime anchor = AddMonths(earlier, 12 * years + months);
    const auto days = static_cast<long long>(std::trunc(later - anchor));
    return {std::to_string(years), std::to_string(months), std::to_string(days)};
}

long JulianDayNumber(DateTime date)
{
    const YearMonthDay n = BreakDate(date);
    // Fliegel and Van Flandern's formula; every division truncates.
    const long a = (n.Month - 14) / 12;  // -1 for January and February, else 0
    return n.Day - 32075L + 1461L * (n.Year + 4800 + a) / 4 + 367L * (n.Month - 2 - 12 * a) / 12 -
           3L * ((n.Year + 4900 + a) / 100) / 4;
}
