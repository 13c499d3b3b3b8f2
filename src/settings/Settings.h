#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every option of the program. Each field bears the name of the settings
// file key that keeps it.
struct UserSettings {
    bool StepInWeeks = true;                    // step unit: weeks (true) or days
    bool SkipWhenStepping = false;              // stepping skips excluded days
    bool SkipWhenMeasuring = false;             // spans count only days that are not excluded
    int32_t StatusForm = 1;                     // form of the left status panel
    int32_t IconStyleOffset = 0;                // tray icon style: 0, 200, 300 or 400
    long double SpanThreshold = 99.0L;          // weeks above which a span is shown as y/m/d
    bool ShowWeekNumbers = true;                // the month grid's week column
    long double SpanExclusion = -1.0L;          // added to a measured span's day count
    bool IsoWeek = true;                        // ISO week numbers
    int32_t FirstDay = 1;                       // first day of the week: 1 Sunday, 2 Monday
    std::string OwnDatePicture = "yyyy-mm-dd";  // the user's own date picture
    std::string UserIconFolderPath;             // folder of the user's tray icons
};

// Bits of WeekendExclusion.
inline constexpr int ExcludeSaturday = 1;
inline constexpr int ExcludeSunday = 2;

// Sets every field the main window's creation resets (all but WeekButton,
// which keeps the value it had when the program was loaded).
void ApplyCreationDefaults(UserSettings& settings);
