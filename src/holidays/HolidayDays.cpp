/*
 * Clips each incoming span of day numbers to the chosen years and stores it as it comes, unsorted
 * and possibly overlapping. Sorting, merging and the limit on the number of days wait until
 * Dates(), which works on a copy and leaves the collected spans as they are.
 */
#include "holidays/HolidayDays.h"

#include "holidays/HolidayImportError.h"
#include "holidays/IcsHolidays.h"

#include <algorithm>

HolidayDays::HolidayDays(const HolidayYears& years)
    : ChosenYears(years)
    , First(WholeDays(MakeDate(years.First, 1, 1)))
    , Last(WholeDays(MakeDate(years.Last, 12, 31)))
{
}

void HolidayDays::Add(int64_t first, int64_t last)
{
    first = std::max(first, First);
    last = std::min(last, Last);
    // A span wholly outside the years now has first after last and is dropped, as is one given
    // backwards.
    if (first <= last)
        Spans.emplace_back(first, last);
}

void HolidayDays::Take(const HolidayDays& other)
{
    // Nothing is clipped here, so the other collection must have been made for the same years.
    Spans.insert(Spans.end(), other.Spans.begin(), other.Spans.end());
}

std::vector<DateTime> HolidayDays::Dates() const
{
    // Spans overlap where events repeat a day; merged, they count each day once.
    std::vector<std::pair<int64_t, int64_t>> merged = Spans;
    std::sort(merged.begin(), merged.end());
    size_t kept = 0;
    int64_t total = 0;
    for (const auto& span : merged) {
        // The + 1 also joins spans that merely touch. Sorted spans 10-12, 11-15 and 13-13 become
        // 10-15, with total going 3, 6, 6. Since kept never passes the span being read, merging in
        // place is possible.
        if (kept > 0 && span.first <= merged[kept - 1].second + 1) {
            const int64_t end = std::max(merged[kept - 1].second, span.second);
            total += end - merged[kept - 1].second;
            merged[kept - 1].second = end;
        } else {
            merged[kept++] = span;
            total += span.second - span.first + 1;
        }
    }
    merged.resize(kept);
    if (total > MaxHolidayDates) {
        throw HolidayImportError("The events cover " + std::to_string(total) + " days in the years " +
                                 std::to_string(ChosenYears.First) + " to " + std::to_string(ChosenYears.Last) +
                                 ", more than the " + std::to_string(MaxHolidayDates) +
                                 " one import takes; choose fewer years.");
    }
    std::vector<DateTime> dates;
    dates.reserve(static_cast<size_t>(total));
    for (const auto& [first, last] : merged) {
        for (int64_t day = first; day <= last; ++day)
            dates.push_back(static_cast<DateTime>(day));
    }
    return dates;
}
