#include "holidays/HolidayImport.h"

#include "date/DateText.h"
#include "holidays/IcsHolidays.h"

#include <unordered_set>
#include <utility>

HolidayMergeCounts MergeHolidayDates(std::vector<std::string>& exclusionDates, const std::vector<DateTime>& dates)
{
    // Built aside and swapped in, so a failure on the way leaves the list
    // as it was.
    std::vector<std::string> merged = exclusionDates;
    std::unordered_set<std::string> listed(merged.begin(), merged.end());
    HolidayMergeCounts counts;
    for (const DateTime date : dates) {
        std::string text = ShortDateText(date);
        if (listed.insert(text).second) {
            merged.push_back(std::move(text));
            ++counts.Added;
        } else {
            ++counts.AlreadyListed;
        }
    }
    exclusionDates.swap(merged);
    return counts;
}

std::string HolidayMergeText(const HolidayMergeCounts& counts)
{
    return std::to_string(counts.Added) + " added, " + std::to_string(counts.AlreadyListed) + " already listed";
}

std::vector<std::string> HolidayMergePanelTexts(const HolidayMergeCounts& counts)
{
    const std::string added = std::to_string(counts.Added);
    const std::string listed = std::to_string(counts.AlreadyListed) + " listed";
    return {added + " added, " + listed, "+" + added + ", " + listed, "+" + added};
}

std::vector<std::string> HolidaySkippedLines(const std::vector<std::string>& skipped)
{
    std::vector<std::string> lines;
    lines.reserve(skipped.size());
    for (const std::string& note : skipped)
        lines.push_back("skipped: " + note);
    return lines;
}

HolidayImportResult MergeHolidayReading(HolidayReading reading, std::vector<std::string>& exclusionDates)
{
    return {MergeHolidayDates(exclusionDates, reading.Dates), std::move(reading.Skipped)};
}
