// Speed of the integration step and of the launch-speed search.
// Each benchmark reports the time per integration step (s/step, shown with
// an SI prefix: "58n" is 58 ns) and the steps per second.

#include <benchmark/benchmark.h>

#include <atomic>

#include "CalcAsteroid.h"
#include "FlightFixtures.h"

namespace {

void ReportSteps(benchmark::State& state, long long stepsPerIteration)
{
    const double steps = static_cast<double>(stepsPerIteration);
    state.counters["steps"] = steps;
    state.counters["s/step"] = benchmark::Counter(
        steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["steps/s"]
        = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}

TVtoH DefaultFlight()
{
    TVtoH flight = Vesta();
    Aim(flight, 50, 45, 0);
    return flight;
}

// The longest flight the runs' range checks allow: the smallest tolerance,
// a nearly vertical launch at the highest speed, down to the lowest contact.
TVtoH LongestFlight()
{
    TVtoH flight = BodyFlight(2.59076e20L, 262700, 0.002L);
    const Real topSpeed = 0.9L * flight.FirstCosmicSpeed;
    const Real lowest = -(topSpeed * topSpeed / (flight.SurfaceGravity * 2));
    Aim(flight, topSpeed, 89.99L, lowest);
    return flight;
}

void Integrate(benchmark::State& state, TVtoH flight)
{
    for (auto _ : state) {
        CalcTrajectory(flight);
        benchmark::DoNotOptimize(flight.FlightTime);
    }
    ReportSteps(state, flight.StepCount);
}

void BM_DefaultFlight(benchmark::State& state) { Integrate(state, DefaultFlight()); }

void BM_LongestFlight(benchmark::State& state) { Integrate(state, LongestFlight()); }

// A progress sink such as the window's: it keeps the latest report.
struct TLatestProgress {
    std::atomic<long long> steps { 0 };
    TRunControl::TProgressSink Sink()
    {
        return [this](const TProgress& progress) { steps = progress.Steps; };
    }
};

// The same flight watched by a stop request and a progress sink: as fast as
// the plain one, within noise.
void BM_LongestFlightWatched(benchmark::State& state)
{
    const TVtoH request = LongestFlight();
    TVtoH flight = request;
    TLatestProgress latest;
    for (auto _ : state) {
        TRunControl control(latest.Sink());
        flight = request;
        CalcTrajectory(flight, &control);
        benchmark::DoNotOptimize(flight.FlightTime);
    }
    ReportSteps(state, flight.StepCount);
}

void BM_LongestFlightTraced(benchmark::State& state)
{
    TVtoH flight = LongestFlight();
    CalcTrajectory(flight);
    flight.TraceEvery = flight.StepCount / 100 < 1 ? 1 : flight.StepCount / 100;
    for (auto _ : state) {
        TTraceList trace;
        flight.Trace = &trace;
        CalcTrajectory(flight);
        flight.Trace = nullptr;
        benchmark::DoNotOptimize(trace.Count);
    }
    ReportSteps(state, flight.StepCount);
}

TVtoH SearchRequest(Real distance, Real degrees, Real contactHeight)
{
    TVtoH flight = Vesta();
    Aim(flight, 0, degrees, contactHeight);
    flight.Distance = distance;
    return flight;
}

// The steps of all flights of a search, as its run control counts them.
long long SearchSteps(TVtoH request)
{
    TRunControl control;
    FindLaunchSpeed(request, &control);
    return control.Steps();
}

void Search(benchmark::State& state, Real distance, Real degrees, Real contactHeight)
{
    const TVtoH request = SearchRequest(distance, degrees, contactHeight);
    for (auto _ : state) {
        TVtoH flight = request;
        benchmark::DoNotOptimize(FindLaunchSpeed(flight));
    }
    ReportSteps(state, SearchSteps(request));
}

void BM_SearchDefault(benchmark::State& state) { Search(state, 5000, 45, 0); }

// Every pass ends on a failed flight: sixteen passes of 64 flights.
void BM_SearchGivingUp(benchmark::State& state) { Search(state, 10, 45, 100000); }

void BM_SearchGivingUpWatched(benchmark::State& state)
{
    const TVtoH request = SearchRequest(10, 45, 100000);
    TLatestProgress latest;
    for (auto _ : state) {
        TVtoH flight = request;
        TRunControl control(latest.Sink());
        benchmark::DoNotOptimize(FindLaunchSpeed(flight, &control));
    }
    ReportSteps(state, SearchSteps(request));
}

} // namespace

BENCHMARK(BM_DefaultFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestFlight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestFlightWatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestFlightTraced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchGivingUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchGivingUpWatched)->Unit(benchmark::kMillisecond);
