#pragma once
#include <cstdint>

// The day a week starts on, in the month grid, the year grid and the week
// numbers that follow them. The settings file keeps it as 1 (Sunday) or 2.
enum class FirstDayOfWeek : uint8_t { Sunday, Monday };
