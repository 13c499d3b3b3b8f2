#pragma once
#include "date/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The exclusion rule made ready to answer for any day without parsing:
// the weekend bits and the listed dates parsed once (date/ListedDate.h:
// ISO or the short date picture, a missing year taken as the current one).
// Lines of the list that hold no date that reads exclude nothing. A table
// holds only while the list, the picture, the month names and today's date
// stay as they were when it was made.
class ExclusionTable {
public:
    ExclusionTable() = default;
    ExclusionTable(int weekendExclusion, const std::vector<std::string>& dates);

    bool IsWeekendExcluded(int weekday) const;
    // Whether a whole day is excluded.
    bool IsExcluded(int64_t day) const;

    // How many days of first..last, both included, are not excluded.
    int64_t WorkingDays(int64_t first, int64_t last) const;
    // The day reached by passing `count` (>= 1) days that are not excluded,
    // going forward (direction +1) or back (-1) from start, which itself is
    // not counted; none when years 1..9999 run out first.
    std::optional<int64_t> WalkWorkingDays(int64_t start, int64_t count, int direction) const;

private:
    int64_t PatternWorkingDays(int64_t first, int64_t last) const;
    int64_t ListedWorkingDays(int64_t first, int64_t last) const;

    std::array<bool, 8> WeekendDay{};  // by weekday number, 1 = Sunday
    int WorkingDaysPerWeek = 7;
    // Listed days that the weekend bits do not already exclude, sorted,
    // each once.
    std::vector<int64_t> ListedDays;
};

// Keeps the table of the exclusion rule and makes it again only when one of
// its inputs has changed since.
class ExclusionCache {
public:
    const ExclusionTable& Current(int weekendExclusion, const std::vector<std::string>& dates);
    // How often a table was made: lets tests see that reuse happens.
    int Builds() const { return BuildCount; }

private:
    struct Inputs {
        int WeekendExclusion = 0;
        std::vector<std::string> Dates;
        std::string Picture;
        std::array<std::string, 12> MonthAbbreviations;
        DateTime Today = 0;
    };

    bool Made = false;
    Inputs MadeFrom;
    ExclusionTable Table;
    int BuildCount = 0;
};
