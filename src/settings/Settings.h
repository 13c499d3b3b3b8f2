#pragma once
#include "date/FirstDayOfWeek.h"

#include <cstdint>
#include <string>
#include <vector>

// Every option of the program, with the settings file key that keeps it.
struct UserSettings {
    bool StepInWeeks = true;                    // WeekButton: step unit, weeks (true) or days
    bool SkipWhenStepping = false;              // AddExclude: stepping skips excluded days
    bool SkipWhenMeasuring = false;             // SpanExclude: spans count only days not excluded
    int32_t StatusForm = 1;                     // Statusformat: form of the left status panel
    int32_t IconStyleOffset = 0;                // StdIcoOffset: tray icon style, 0, 200, 300 or 400
    long double SpanThreshold = 99.0L;          // SpanThreshold: weeks above which a span is y/m/d
    bool ShowWeekNumbers = true;                // ShowWkNums: the month grid's week column
    long double SpanExclusion = -1.0L;          // SpanExclusion: added to a span's day count
    bool IsoWeek = true;                        // IsoWeek: ISO week numbers
    int32_t FirstDay = 1;                       // Fdow: first day of the week, 1 Sunday, 2 Monday
    std::string OwnDatePicture = "yyyy-mm-dd";  // UDF: the user's own date picture
    std::string UserIconFolderPath;             // UDIcoPath: folder of the user's tray icons
};

// Bits of WeekendExclusion.
inline constexpr int ExcludeSaturday = 1;
inline constexpr int ExcludeSunday = 2;

// The first day of the week the settings choose: Sunday for 1, Monday for
// any other number.
FirstDayOfWeek FirstDayOfWeekIn(const UserSettings& settings);

// The week mode of DayAndWeekText: 2 (weeks from Monday) when ISO weeks
// are on, otherwise the first day of the week.
int WeekMode(const UserSettings& settings);

// Sets every field the main window's creation resets (all but WeekButton,
// which keeps the value it had when the program was loaded).
void ApplyCreationDefaults(UserSettings& settings);
