// The month calendar's rebuild and one paint of its view.
#include "date/Clock.h"
#include "date/DateTime.h"
#include "mainwindow/MonthViewDesign.h"
#include "monthcal/qt/CalendarView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void FixToday()
{
    SetClock([] { return MakeDate(2002, 12, 14); });
}

// A rebuild that finds everything as the last one left it: what every
// paint costs.
void BM_UpdateCalendarUnchanged(benchmark::State& state)
{
    FixToday();
    MonthCalendar calendar;
    ApplyMonthViewDesign(calendar);
    calendar.SetBounds(0, 0, 250, 181);
    calendar.Loaded();
    for (auto _ : state)
        calendar.UpdateCalendar();
}
BENCHMARK(BM_UpdateCalendarUnchanged);

// A rebuild after the month changed: every day cell gets new text, tags
// and looks.
void BM_UpdateCalendarNewMonth(benchmark::State& state)
{
    FixToday();
    MonthCalendar calendar;
    ApplyMonthViewDesign(calendar);
    calendar.SetBounds(0, 0, 250, 181);
    calendar.Loaded();
    const DateTime months[2] = {MakeDate(2002, 12, 14), MakeDate(2003, 2, 14)};
    int next = 0;
    for (auto _ : state) {
        calendar.StoreDate(months[next]);
        next ^= 1;
        calendar.UpdateCalendar();
    }
}
BENCHMARK(BM_UpdateCalendarNewMonth);

// One paint of the view into an image, rebuild included.
void BM_PaintView(benchmark::State& state)
{
    FixToday();
    MonthCalendarView view;
    ApplyMonthViewDesign(view.Calendar());
    view.resize(250, 181);
    view.Calendar().Loaded();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.PaintCalendar(painter);
    }
}
BENCHMARK(BM_PaintView);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
