#include "date/Clock.h"

#include <cmath>
#include <ctime>
#include <utility>

namespace {

DateClock& InstalledClock()
{
    static DateClock clock;
    return clock;
}

DateTime SystemLocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

DateTime Today()
{
    const DateClock& clock = InstalledClock();
    // A clock that hands back a time of day still gives today's date alone.
    return clock ? std::trunc(clock()) : SystemLocalDate();
}

void SetClock(DateClock clock)
{
    InstalledClock() = std::move(clock);
}
