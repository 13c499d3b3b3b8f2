#pragma once
#include "date/DateTime.h"
#include "holidays/HolidayYears.h"

#include <cstdint>
#include <utility>
#include <vector>

// Collects the day spans of an import, cut to the chosen years, and hands
// them back as single dates once the whole file has been read.
class HolidayDays {
public:
    explicit HolidayDays(const HolidayYears& years);

    const HolidayYears& Years() const { return ChosenYears; }
    int64_t FirstDay() const { return First; }
    int64_t LastDay() const { return Last; }

    // Takes the days first..last, both included, that lie within the years.
    void Add(int64_t first, int64_t last);
    // Takes every day the other collection holds.
    void Take(const HolidayDays& other);

    // Every collected day once, in order. Raises HolidayImportError when
    // they are more than MaxHolidayDates.
    std::vector<DateTime> Dates() const;

private:
    HolidayYears ChosenYears;
    int64_t First;
    int64_t Last;
    std::vector<std::pair<int64_t, int64_t>> Spans;
};
