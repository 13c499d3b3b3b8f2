/*
 * Times the date routines one by one: building and splitting a date, day and week texts, short and
 * long date texts, and parsing. Apart from building and parsing, the loops walk FirstDay to
 * LastDay through NextDay, whose small cost is part of the timing. DoNotOptimize keeps the
 * compiler from dropping work whose result is unused.
 */
#include "date/Clock.h"
#include "date/DateParsing.h"
#include "date/DateText.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "date/WeekNumbering.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The days walked: every day of 1990 to 2030, so no single date's path is
// measured alone.
const DateTime FirstDay = MakeDate(1990, 1, 1);
const DateTime LastDay = MakeDate(2030, 12, 31);

DateTime NextDay(DateTime date)
{
    // Wraps round, so a run of any length stays in range: 2030-12-31 is not below LastDay and
    // gives 1990-01-01.
    return date < LastDay ? date + 1 : FirstDay;
}

void BM_MakeDate(benchmark::State& state)
{
    int year = 1990;
    int month = 1;
    int day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeDate(year, month, day));
        // Stops at 28, a day that exists in each month, so no month length is needed here:
        // 1990-1-28 is followed by 1990-2-1.
        if (++day > 28) {
            day = 1;
            if (++month > 12) {
                month = 1;
                year = year < 2030 ? year + 1 : 1990;
            }
        }
    }
}
BENCHMARK(BM_MakeDate);

void BM_BreakDate(benchmark::State& state)
{
    DateTime date = FirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BreakDate(date));
        date = NextDay(date);
    }
}
BENCHMARK(BM_BreakDate);

void BM_DayAndWeekText(benchmark::State& state)
{
    const int weekMode = static_cast<int>(state.range(0));
    std::string dayOfYear;
    std::string weekNumber;
    DateTime date = FirstDay;
    for (auto _ : state) {
        DayAndWeekText(date, weekMode, dayOfYear, weekNumber);
        benchmark::DoNotOptimize(weekNumber.data());
        date = NextDay(date);
    }
}
BENCHMARK(BM_DayAndWeekText)->Arg(1)->Arg(2);

void BM_DateTextShort(benchmark::State& state)
{
    // Copied before the loop, so the locale lookup is not timed.
    const std::string picture = CurrentLocale().ShortDatePicture;
    DateTime date = FirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateText(picture, date));
        date = NextDay(date);
    }
}
BENCHMARK(BM_DateTextShort);

void BM_DateTextLong(benchmark::State& state)
{
    const std::string picture = CurrentLocale().LongDatePicture;
    DateTime date = FirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateText(picture, date));
        date = NextDay(date);
    }
}
BENCHMARK(BM_DateTextLong);

void BM_FmtStrToDate(benchmark::State& state)
{
    // A fixed date keeps the run independent of the real day.
    SetClock([] { return MakeDate(2024, 6, 15); });
    const std::string picture = CurrentLocale().ShortDatePicture;
    const std::string texts[] = {"12/25/2002", "1/2/05", "Dec/25/2002", "7/4"};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FmtStrToDate(picture, texts[next]));
        next = (next + 1) % std::size(texts);
    }
    // Replaces the fixed clock, which would otherwise stay set for later benchmarks.
    SetClock({});
}
BENCHMARK(BM_FmtStrToDate);

}  // namespace
