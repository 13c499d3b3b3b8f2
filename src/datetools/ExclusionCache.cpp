/*
 * Turns the weekend bits and the listed dates into a table that counts working days by arithmetic
 * and binary search instead of day by day. A count is the weekly pattern's working days minus the
 * listed days in the range, and the walk to a distant day searches on that count. The cache
 * compares its inputs on each request and rebuilds the table when one differs.
 */
#include "datetools/ExclusionCache.h"

#include "date/Clock.h"
#include "date/ListedDate.h"
#include "date/Locale.h"
#include "datetools/DayRange.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Sunday = 1;
constexpr int Saturday = 7;

int WeekdayOfDay(int64_t day)
{
    return WeekdayNumber(static_cast<DateTime>(day));
}

}  // namespace

ExclusionTable::ExclusionTable(int weekendExclusion, const std::vector<std::string>& dates)
{
    WeekendDay[Saturday] = (weekendExclusion & ExcludeSaturday) != 0;
    WeekendDay[Sunday] = (weekendExclusion & ExcludeSunday) != 0;
    // Slot 0 is never set, so only real weekdays are counted; with both weekend bits set this
    // gives 7 - 2 = 5.
    WorkingDaysPerWeek = 7 - static_cast<int>(std::count(WeekendDay.begin(), WeekendDay.end(), true));

    ListedDays.reserve(dates.size());
    for (const std::string& entry : dates) {
        // Lines that hold no date, or none that reads, exclude nothing;
        // reading the settings file reports the unreadable ones once.
        const ListedDateReading reading = ReadListedDate(entry);
        if (reading.Result != ListedDateReading::Kind::Date)
            continue;
        const auto day = static_cast<int64_t>(reading.Date);
        // A listed Saturday that the bits already exclude would otherwise be taken off a count
        // twice.
        if (!IsWeekendExcluded(WeekdayOfDay(day)))
            ListedDays.push_back(day);
    }
    std::sort(ListedDays.begin(), ListedDays.end());
    // Removes equal neighbours only, so it needs the sort first; a date listed twice would be
    // subtracted twice.
    ListedDays.erase(std::unique(ListedDays.begin(), ListedDays.end()), ListedDays.end());
}

bool ExclusionTable::IsWeekendExcluded(int weekday) const
{
    return weekday >= 1 && weekday <= 7 && WeekendDay[static_cast<std::size_t>(weekday)];
}

bool ExclusionTable::IsExcluded(int64_t day) const
{
    if (IsWeekendExcluded(WeekdayOfDay(day)))
        return true;
    return std::binary_search(ListedDays.begin(), ListedDays.end(), day);
}

int64_t ExclusionTable::PatternWorkingDays(int64_t first, int64_t last) const
{
    if (last < first)
        return 0;
    const int64_t length = last - first + 1;
    // With Saturday and Sunday excluded, ten days from a Friday give 1 * 5 here; the remaining
    // Friday, Saturday and Sunday add 1, making 6.
    int64_t count = length / 7 * WorkingDaysPerWeek;
    // The days after the whole weeks start on the weekday of first.
    int weekday = WeekdayOfDay(first);
    for (int64_t rest = length % 7; rest > 0; --rest) {
        count += IsWeekendExcluded(weekday) ? 0 : 1;
        weekday = weekday % 7 + 1;
    }
    return count;
}

int64_t ExclusionTable::ListedWorkingDays(int64_t first, int64_t last) const
{
    if (last < first)
        return 0;
    const auto from = std::lower_bound(ListedDays.begin(), ListedDays.end(), first);
    const auto to = std::upper_bound(from, ListedDays.end(), last);
    return to - from;
}

int64_t ExclusionTable::WorkingDays(int64_t first, int64_t last) const
{
    return PatternWorkingDays(first, last) - ListedWorkingDays(first, last);
}

std::optional<int64_t> ExclusionTable::WalkWorkingDays(int64_t start, int64_t count, int direction) const
{
    // The count of working days between start and a candidate end grows
    // with the distance, so the end is the nearest candidate that reaches
    // count: found by halving the candidates, never by walking them.
    if (direction > 0) {
        int64_t low = start + 1;
        int64_t high = LastValidDay;
        if (low > high || WorkingDays(low, high) < count)
            return std::nullopt;
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            if (WorkingDays(start + 1, middle) >= count)
                high = middle;
            else
                low = middle + 1;
        }
        // The nearest day to reach count is itself a working day: with only weekends excluded, one
        // day on from a Friday is Monday.
        return low;
    }
    int64_t low = FirstValidDay;
    int64_t high = start - 1;
    if (low > high || WorkingDays(low, high) < count)
        return std::nullopt;
    while (low < high) {
        // Rounds up, unlike the forward search: with low 10 and high 11, rounding down would give
        // 10, and low = middle would never end the loop.
        const int64_t middle = high - (high - low) / 2;
        if (WorkingDays(middle, start - 1) >= count)
            low = middle;
        else
            high = middle - 1;
    }
    return high;
}

const ExclusionTable& ExclusionCache::Current(int weekendExclusion, const std::vector<std::string>& dates)
{
    const LocaleValues& locale = CurrentLocale();
    const DateTime today = Today();
    const bool unchanged = Made && MadeFrom.WeekendExclusion == weekendExclusion && MadeFrom.Today == today &&
                           MadeFrom.Picture == locale.ShortDatePicture &&
                           MadeFrom.MonthAbbreviations == locale.MonthAbbreviations && MadeFrom.Dates == dates;
    if (!unchanged) {
        // Assigned in place, so a reference from an earlier call shows the new table. The inputs
        // are recorded afterwards, so an exception while building leaves the old table and its
        // inputs matched.
        Table = ExclusionTable(weekendExclusion, dates);
        MadeFrom = {weekendExclusion, dates, locale.ShortDatePicture, locale.MonthAbbreviations, today};
        Made = true;
        ++BuildCount;
    }
    return Table;
}
