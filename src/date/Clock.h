#pragma once
#include "date/DateTime.h"

#include <functional>

// Today's date comes from here, so tests can fix it.
using DateClock = std::function<DateTime()>;

// The current local date, fraction 0.
DateTime Today();

// Replaces the clock; an empty clock restores the system's local date.
void SetClock(DateClock clock);
