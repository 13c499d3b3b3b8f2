/*
 * Merges imported days into the text list of excluded dates and words the outcome for the user.
 * MergeHolidayReading passes a finished reading to MergeHolidayDates, which compares entries by
 * day number rather than by text, and the counts it returns feed the message functions. No file is
 * opened here.
 */
#include "holidays/HolidayImport.h"

#include "date/ListedDate.h"
#include "holidays/IcsHolidays.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

HolidayMergeCounts MergeHolidayDates(std::vector<std::string>& exclusionDates, const std::vector<DateTime>& dates)
{
    // Built aside and swapped in, so a failure on the way leaves the list
    // as it was.
    std::vector<std::string> merged = exclusionDates;
    // A day counts as listed whatever form its entry has (ISO, a two-digit
    // year of an older file, the locale's form).
    std::unordered_set<int64_t> listed;
    for (const std::string& entry : merged) {
        const ListedDateReading reading = ReadListedDate(entry);
        // Entries that do not read as a single date cannot match an imported day, but they stay in
        // the list unchanged.
        if (reading.Result == ListedDateReading::Kind::Date)
            listed.insert(WholeDays(reading.Date));
    }
    HolidayMergeCounts counts;
    for (const DateTime date : dates) {
        // The insert both tests and records the day, so a date given twice in dates is added once
        // and then counted as already listed. Added and AlreadyListed together equal dates.size().
        if (listed.insert(WholeDays(date)).second) {
            merged.push_back(ListedDateText(date));
            ++counts.Added;
        } else {
            ++counts.AlreadyListed;
        }
    }
    // Swapping vectors does not throw, so the caller's list changes in one step after all the work
    // that can fail.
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

std::string HolidayNoDayNote(const HolidayReading& reading, const HolidayYears& years)
{
    // A FirstStartYear of 0 stands for no known start year, so there would be no range to name.
    if (!reading.Dates.empty() || reading.FirstStartYear == 0)
        return {};
    const auto range = [](int first, int last) {
        return first == last ? std::to_string(first) : std::to_string(first) + " to " + std::to_string(last);
    };
    return "No day of the file falls in " + range(years.First, years.Last) + "; its events start in " +
           range(reading.FirstStartYear, reading.LastStartYear) + ".";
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
    // The reading is held by value, so its notes can be moved out instead of copied.
    return {MergeHolidayDates(exclusionDates, reading.Dates), std::move(reading.Skipped)};
}
