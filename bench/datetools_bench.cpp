#include "date/DateParsing.h"
#include "date/DateText.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "datetools/DateTools.h"
#include "datetools/ProgramState.h"
#include "datetools/QuietDateToolsHost.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A window that only keeps the calendar's date and the right panel.
class BenchHost : public QuietDateToolsHost {
public:
    DateTime Date = 0;

    DateTime GetDate() const override { return Date; }
    void SetDate(DateTime date) override { Date = date; }
    void SetSelectionStart(DateTime date) override { Date = date; }
    bool InputHasFocus() const override { return false; }
};
}
void SetInputText(const std::string&) override
{
}
bool InputHasFocus() const override
{
    return false;
}
void FocusInput() override
{
}
void SelectAllInput() override
{
}
void SetUnitButtonCaption(const std::string&) override
{
}
void PopUpMonthSelectorAtCursor() override
{
}
HoursProjection ProjectHours(double, double, double) override
{
    return {};
}
}
;

// A hundred years, and a thousand listed dates spread over them.
const DateTime SpanStart = MakeDate(1950, 1, 1);
const DateTime SpanEnd = MakeDate(2049, 12, 31);
const DateTime StepStart = MakeDate(1950, 1, 2);
constexpr int ListedCount = 1000;
constexpr int StepCount = 10000;

ProgramState MakeState()
{
    InstallLocale(EnglishUnitedStates());
    ProgramState state;
    state.WeekendExclusion = ExcludeSaturday | ExcludeSunday;
    for (int i = 0; i < ListedCount; ++i)
        state.ExclusionDates.push_back(ShortDateText(SpanStart + 3 + i * 36.5));
    state.Settings.SkipWhenMeasuring = true;
    state.Settings.SkipWhenStepping = true;
    return state;
}

// The rule as written: the weekend bits, then every listed date parsed
// again for the day.
bool ListedAsWritten(const ProgramState& state, DateTime date)
{
    bool excluded = false;
    for (const std::string& entry : state.ExclusionDates)
        if (FmtStrToDate(CurrentLocale().ShortDatePicture, entry) == date)
            excluded = true;
    return excluded;
}

bool WeekendAsWritten(const ProgramState& state, DateTime date)
{
    const int weekday = WeekdayNumber(date);
    return (weekday == 1 && (state.WeekendExclusion & ExcludeSunday) != 0) ||
           (weekday == 7 && (state.WeekendExclusion & ExcludeSaturday) != 0);
}

// The span count as written asks the list about every day, weekend days
// included.
long double SpanAsWritten(const ProgramState& state)
{
    long double work = state.Settings.SpanExclusion;
    for (DateTime day = SpanStart; day <= SpanEnd; day += 1) {
        const bool listed = ListedAsWritten(state, day);
        if (!WeekendAsWritten(state, day) && !listed)
            work += 1;
    }
    return work;
}

DateTime StepAsWritten(const ProgramState& state)
{
    DateTime date = StepStart;
    for (int left = StepCount; left != 0;) {
        date += 1;
        if (!WeekendAsWritten(state, date) && !ListedAsWritten(state, date))
            --left;
    }
    return date;
}

// range(0): 1 makes the list parsed afresh on every run (as after an edit
// of the list), 0 reuses it.
void BM_WorkingDaySpan100Years(benchmark::State& run)
{
    ProgramState state = MakeState();
    BenchHost host;
    DateTools tools(state, host);
    const bool cold = run.range(0) != 0;
    for (auto _ : run) {
        if (cold)
            state.ExclusionDatesCache = ExclusionCache();
        tools.MeasureSpan(SpanStart);
        tools.MeasureSpan(SpanEnd);
        // Handed over read-only: a writable double may come back changed.
        const double days = state.LastSpanDays;
        benchmark::DoNotOptimize(days);
    }
    run.counters["days"] = state.LastSpanDays;
}
BENCHMARK(BM_WorkingDaySpan100Years)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WorkingDaySpan100YearsAsWritten(benchmark::State& run)
{
    const ProgramState state = MakeState();
    long double days = 0;
    for (auto _ : run) {
        days = SpanAsWritten(state);
        const long double counted = days;
        benchmark::DoNotOptimize(counted);
    }
    run.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_WorkingDaySpan100YearsAsWritten)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Step10000WorkingDays(benchmark::State& run)
{
    ProgramState state = MakeState();
    BenchHost host;
    DateTools tools(state, host);
    const bool cold = run.range(0) != 0;
    for (auto _ : run) {
        if (cold)
            state.ExclusionDatesCache = ExclusionCache();
        host.Date = StepStart;
        tools.StepDays(StepCount);
        const DateTime end = host.Date;
        benchmark::DoNotOptimize(end);
    }
    run.counters["end"] = host.Date;
}
BENCHMARK(BM_Step10000WorkingDays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Step10000WorkingDaysAsWritten(benchmark::State& run)
{
    const ProgramState state = MakeState();
    DateTime end = 0;
    for (auto _ : run) {
        end = StepAsWritten(state);
        const DateTime reached = end;
        benchmark::DoNotOptimize(reached);
    }
    run.counters["end"] = end;
}
BENCHMARK(BM_Step10000WorkingDaysAsWritten)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
