// The input box, span measurement, keys and the wheel through a stand-in
// for the main window that checks every date it is handed lies in the
// years 1 to 9999.
//
// Input: byte 0 the settings (bit 0 the unit "Weeks", bit 1 steps skip
// excluded days, bit 2 spans skip them, bits 3-4 the excluded weekend
// days); bytes 1-4 the calendar's first date; bytes 5-12 the utility
// library's projection (a double, any bits); then lines: "!" and a date
// is an excluded date, "#S" measures a span at the shown date, "#F10"
// presses F10, "#W" and a number turns the wheel, anything else is typed
// into the input box and sent with Enter.
#include "FuzzCheck.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "datetools/DateTools.h"
#include "datetools/DayRange.h"
#include "datetools/Keys.h"
#include "datetools/ProgramState.h"
#include "datetools/QuietDateToolsHost.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class FuzzHost : public QuietDateToolsHost {
public:
    int64_t Day = 0;
    double ProjectedDays = 0;

    DateTime GetDate() const override { return static_cast<DateTime>(Day); }
    void SetDate(DateTime date) override { Day = CheckedDay(date); }
    void SetSelectionStart(DateTime date) override { Day = CheckedDay(date); }
    void SetMonth(int month) override { FUZZ_CHECK(month >= 1 && month <= 12, "month " + std::to_string(month)); }
    HoursProjection ProjectHours(double, double, double) override { return {true, ProjectedDays}; }

private:
    static int64_t CheckedDay(DateTime date)
    {
        FUZZ_CHECK(std::isfinite(date), "the calendar was handed " + std::to_string(date));
        const double day = std::trunc(date);
        FUZZ_CHECK(day >= static_cast<double>(FirstValidDay) && day <= static_cast<double>(LastValidDay),
                   "the calendar was handed a date outside the years 1 to 9999: " + std::to_string(date));
        return static_cast<int64_t>(day);
    }
};

// Runs one handler as the error guard would: the program's own errors end
// the handler and are shown; anything else is a fault.
template <typename Handler> void Guarded(Handler handler)
{
    try {
        handler();
    } catch (const Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallLocale(EnglishUnitedStates());
    SetClock([] { return MakeDate(2005, 6, 15); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 13)
        return 0;
    ProgramState state;
    FuzzHost host;
    DateTools tools(state, host);
    state.Settings.StepInWeeks = (data[0] & 1) != 0;
    state.Settings.SkipWhenStepping = (data[0] & 2) != 0;
    state.Settings.SkipWhenMeasuring = (data[0] & 4) != 0;
    state.WeekendExclusion = (data[0] >> 3) & 3;
    uint32_t start = 0;
    std::memcpy(&start, data + 1, sizeof start);
    host.Day = FirstValidDay + static_cast<int64_t>(start % static_cast<uint32_t>(ValidDayCount));
    std::memcpy(&host.ProjectedDays, data + 5, sizeof host.ProjectedDays);

    const std::string script(reinterpret_cast<const char*>(data) + 13, size - 13);
    size_t position = 0;
    for (int line = 0; position <= script.size() && line < 64; ++line) {
        const size_t end = std::min(script.find('\n', position), script.size());
        const std::string text = script.substr(position, end - position);
        position = end + 1;
        if (text.rfind('!', 0) == 0) {
            state.ExclusionDates.push_back(text.substr(1));
        } else if (text == "#S") {
            Guarded([&] { tools.MeasureSpan(host.GetDate()); });
        } else if (text == "#F10") {
            VirtualKey key = VirtualKey::F10;
            Guarded([&] { tools.KeyDown(key); });
        } else if (text.rfind("#W", 0) == 0) {
            const int angle = static_cast<int>(std::strtol(text.c_str() + 2, nullptr, 10) % 100000);
            Guarded([&] { tools.MouseWheelTurned(angle); });
        } else {
            host.Input = text;
            char enter = EnterChar;
            Guarded([&] { tools.CommandBoxKey(enter); });
        }
    }
    return 0;
}
