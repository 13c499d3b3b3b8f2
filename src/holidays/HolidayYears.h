#pragma once
#include <string>

// The years whose days an import takes, both included.
struct HolidayYears {
    int First = 0;
    int Last = 0;
    bool operator==(const HolidayYears&) const = default;
};

inline constexpr int FirstHolidayYear = 1;
inline constexpr int LastHolidayYear = 9999;

// This year and the next, by the program's clock (the last year stays 9999
// in the year 9999).
HolidayYears DefaultHolidayYears();

// Raises HolidayImportError unless 1 <= First <= Last <= 9999.
void CheckHolidayYears(const HolidayYears& years);

// A year typed as plain decimal digits; anything else (a sign, blanks,
// letters, more digits than a year has) raises HolidayImportError.
int ReadHolidayYear(const std::string& text);
