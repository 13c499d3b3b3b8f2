#include "holidays/IcsLines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A calendar whose components are opened N times and never closed, then
// N END lines that close nothing: each END must be told stray without a
// search through every component still open.
std::string StrayEndsText(int count)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < count; ++i)
        text += "BEGIN:X-OPEN\r\n";
    for (int i = 0; i < count; ++i)
        text += "END:VEVENT\r\n";
    text += "END:VCALENDAR\r\n";
    return text;
}

void BM_PrepareStrayEnds(benchmark::State& state)
{
    const std::string text = StrayEndsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PreparedIcsText prepared = PrepareIcsText(text);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
// Up to a text near the 4 MB an import reads.
BENCHMARK(BM_PrepareStrayEnds)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Components left open inside the ones that end: every END closes one
// more level, whose END lines are written in.
std::string UnclosedText(int count)
{
    std::string text = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < count; ++i)
        text += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nBEGIN:VALARM\r\nTRIGGER:-PT15M\r\nEND:VEVENT\r\n";
    text += "END:VCALENDAR\r\n";
    return text;
}

void BM_PrepareUnclosedComponents(benchmark::State& state)
{
    const std::string text = UnclosedText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PreparedIcsText prepared = PrepareIcsText(text);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrepareUnclosedComponents)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
