// Speed of the angle sweep: 90 speed-mode runs from 1 to 89.99 degrees at
// 200 m/s on Vesta (the window's first body), with the round body beside
// each, the best angles and the family of paths; on the thread pool and
// one point after another. Wall-clock time, since the parallel sweep works
// on other threads than the one measured.

#include <benchmark/benchmark.h>

#include <QThreadPool>

#include "Sweep.h"
#include "X87Precision.h"

namespace {

TSweepRequest AngleSweep()
{
    TRunFields request;
    request.Angle = QStringLiteral("45");
    request.ContactHeight = QStringLiteral("0");
    request.RequestedSpeed = QStringLiteral("200");
    request.RequestedRange = QStringLiteral("5000");
    return DefaultSweep(CatalogueFields(0, request), TSweepOver::Angle).value();
}

void AngleSweepOn(benchmark::State& state, TTableExecution execution)
{
    UseFullPrecision();
    const TSweepRequest request = AngleSweep();
    std::int64_t steps = 0;
    for (auto _ : state) {
        TRunControl control;
        const TSweep sweep = ComputeSweep(request, control, execution);
        benchmark::DoNotOptimize(sweep.Points.data());
        steps = 0;
        for (const TComparisonRow& point : sweep.Points)
            steps += point.Flight.StepCount;
    }
    state.counters["points"] = request.Points;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["threads"] = QThreadPool::globalInstance()->maxThreadCount();
}

void BM_AngleSweepSequential(benchmark::State& state)
{
    AngleSweepOn(state, TTableExecution::Sequential);
}
void BM_AngleSweepParallel(benchmark::State& state)
{
    AngleSweepOn(state, TTableExecution::Parallel);
}

} // namespace

BENCHMARK(BM_AngleSweepSequential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AngleSweepParallel)->Unit(benchmark::kMillisecond)->UseRealTime();
