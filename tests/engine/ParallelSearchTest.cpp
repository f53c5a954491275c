// The launch-speed search on several threads leaves the same bits as the
// search on one: result, SearchGaveUp and every field of the record.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "FlightFixtures.h"
#include "Integration.h"
#include "LaunchSpeedSearch.h"

namespace {

// The 80 bits of an extended real; the six bytes of padding hold nothing.
std::array<unsigned char, 10> Bits(Real value)
{
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(Real)>>(value);
    std::array<unsigned char, 10> bits {};
    std::memcpy(bits.data(), bytes.data(), bits.size());
    return bits;
}

#define EXPECT_SAME_BITS(field) EXPECT_EQ(Bits(sequential.field), Bits(parallel.field)) << #field

void ExpectSameRecord(const TFlight& sequential, const TFlight& parallel)
{
    EXPECT_EQ(sequential.Name, parallel.Name);
    EXPECT_SAME_BITS(Mass);
    EXPECT_SAME_BITS(Radius);
    EXPECT_SAME_BITS(Tolerance);
    EXPECT_SAME_BITS(FirstCosmicSpeed);
    EXPECT_SAME_BITS(SurfaceGravity);
    EXPECT_SAME_BITS(LaunchSpeed);
    EXPECT_SAME_BITS(LaunchAngle);
    EXPECT_SAME_BITS(ContactHeight);
    EXPECT_SAME_BITS(SpeedX);
    EXPECT_SAME_BITS(SpeedY);
    EXPECT_SAME_BITS(StepTime);
    EXPECT_SAME_BITS(ApexTime);
    EXPECT_SAME_BITS(ApexHeight);
    EXPECT_SAME_BITS(ContactSpeedY);
    EXPECT_SAME_BITS(FlightTime);
    EXPECT_SAME_BITS(ContactHeightReached);
    EXPECT_SAME_BITS(ContactSpeed);
    EXPECT_SAME_BITS(Range);
    EXPECT_SAME_BITS(RequestedRange);
    EXPECT_EQ(sequential.StepCount, parallel.StepCount);
    EXPECT_EQ(sequential.StepsPerTracePoint, parallel.StepsPerTracePoint);
    EXPECT_EQ(sequential.Outcome, parallel.Outcome);
    EXPECT_EQ(sequential.SearchGaveUp, parallel.SearchGaveUp);
}

struct TSearchCase {
    const char* Name;
    Real Tolerance;      // percent, on the first catalogue body
    Real Distance;       // m; 0 asks for a range at the edge of the tolerance
    Real Degrees;        // start angle
    Real ContactHeight;  // m
    bool HighestContact; // contact at (0.9 v1)^2 / (2 g), the highest the run allows
};

void PrintTo(const TSearchCase& search, std::ostream* out) { *out << search.Name; }

TFlight Request(const TSearchCase& search)
{
    TFlight flight = BodyFlight(2.59076e20L, 262700, search.Tolerance);
    flight.Name = " Астероид Веста";
    flight.LaunchSpeed = 12.5L; // left over from an earlier run; the search keeps it
    flight.ContactSpeed = 7.25L;
    Real contactHeight = search.ContactHeight;
    if (search.HighestContact) {
        const Real topSpeed = 0.9L * flight.FirstCosmicSpeed;
        contactHeight = (topSpeed * topSpeed) / (flight.SurfaceGravity * 2);
    }
    Aim(flight, 0, search.Degrees, contactHeight);
    flight.RequestedRange = search.Distance;
    return flight;
}

// A request for which the deciding flight's range lies as far from the
// request as the tolerance allows: the largest request it still matches.
TFlight RequestAtTheToleranceEdge(const TSearchCase& search)
{
    TFlight flight = Request({ search.Name, search.Tolerance, 5000, search.Degrees,
        search.ContactHeight, search.HighestContact });
    TFlight found = flight;
    FindLaunchSpeed(found, nullptr, 1);
    const Real range = found.FlightTime * found.SpeedX;
    Real edge = range + 0.0001L;
    while (std::fabs(range - edge) > 0.0001L)
        edge = std::nextafter(edge, range);
    while (std::fabs(range - std::nextafter(edge, 2 * edge)) <= 0.0001L)
        edge = std::nextafter(edge, 2 * edge);
    flight.RequestedRange = edge;
    return flight;
}

TFlight RequestOf(const TSearchCase& search)
{
    return search.Distance == 0 ? RequestAtTheToleranceEdge(search) : Request(search);
}

const TSearchCase SearchCases[] = {
    { "MatchAtTheStartAngle", 0.005L, 5000, 45, 0, false },
    { "RaiseOfTheAngle", 0.005L, 1000, 10, 500, false },
    { "OutOfReachAtTheTopOfTheBracket", 0.005L, 20000, 1, 0, false },
    { "GiveUpAfterSixteenPasses", 0.005L, 10, 45, 100000, false },
    { "OnePassFromTheTopAngle", 0.005L, 10, 89.99L, 100000, false },
    { "RangeAtTheTolerance", 0.005L, 0, 45, 0, false },
    { "RequestOfTheToleranceBelowTheLaunchLevel", 0.005L, 0.0001L, 45, -10, false },
    { "RequestOfTheToleranceAtTheLaunchLevel", 0.005L, 0.0001L, 45, 0, false },
    // The heaviest searches of the window at a tenth of their steps: the
    // same sixteen (30 m, giving up) and fourteen (65 m) passes.
    { "HighestContact30m", 0.02L, 30, 45, 0, true },
    { "HighestContact65m", 0.02L, 65, 45, 0, true },
};

class ParallelSearch : public testing::TestWithParam<TSearchCase> { };

} // namespace

TEST(ParallelSearchCases, RangeAtTheToleranceIsTheLargestRequestThatMatches)
{
    const TSearchCase& edgeCase = SearchCases[5];
    ASSERT_EQ(edgeCase.Distance, 0);
    TFlight flight = RequestOf(edgeCase);
    ASSERT_GT(FindLaunchSpeed(flight, nullptr, 1), 0);
    const Real range = flight.FlightTime * flight.SpeedX;
    EXPECT_LE(std::fabs(range - flight.RequestedRange), 0.0001L);
    EXPECT_GT(std::fabs(range - std::nextafter(flight.RequestedRange, 2 * flight.RequestedRange)),
        0.0001L);
}

TEST_P(ParallelSearch, LeavesTheBitsOfTheSequentialSearch)
{
    const TFlight request = RequestOf(GetParam());
    TFlight sequential = request;
    TRunControl sequentialControl;
    const Real sequentialSpeed = FindLaunchSpeed(sequential, &sequentialControl, 1);
    for (const int threads : { 2, 3, 8, 16 }) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        TFlight parallel = request;
        TRunControl parallelControl;
        const Real parallelSpeed = FindLaunchSpeed(parallel, &parallelControl, threads);
        EXPECT_EQ(Bits(sequentialSpeed), Bits(parallelSpeed));
        ExpectSameRecord(sequential, parallel);
        // Every flight of the sequential search is flown in full, besides
        // those flown ahead that turned out not to be needed.
        EXPECT_GE(parallelControl.Steps(), sequentialControl.Steps());
        const TProgress counts = parallelControl.Progress();
        EXPECT_EQ(counts.PassesEnded, counts.PassesStarted);
        EXPECT_EQ(counts.BestPass, sequentialControl.Progress().BestPass);
    }
}

INSTANTIATE_TEST_SUITE_P(Search, ParallelSearch, testing::ValuesIn(SearchCases),
    [](const testing::TestParamInfo<TSearchCase>& info) { return info.param.Name; });

TEST(ParallelSearchProgress, CountsThePassesAndNamesTheDecidingOne)
{
    const TFlight request = Request(SearchCases[1]); // decided by the second pass
    TFlight sequential = request;
    TRunControl sequentialControl;
    FindLaunchSpeed(sequential, &sequentialControl, 1);
    const TProgress one = sequentialControl.Progress();
    EXPECT_EQ(one.PassesStarted, 2);
    EXPECT_EQ(one.PassesEnded, 2);
    EXPECT_EQ(one.BestPass, 1);

    TFlight parallel = request;
    int reports = 0;
    TRunControl parallelControl([&](const TProgress&) { ++reports; });
    FindLaunchSpeed(parallel, &parallelControl, 4);
    const TProgress four = parallelControl.Progress();
    EXPECT_GE(four.PassesStarted, 2);
    EXPECT_EQ(four.BestPass, 1);
    EXPECT_EQ(four.Pass, 1);
    EXPECT_EQ(four.Round, one.Round);
    EXPECT_EQ(four.AngleDegrees, one.AngleDegrees);
    EXPECT_GE(reports, 1); // at least the closing one, from the calling thread
}

namespace {

int ThreadsOfThisProcess()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// A sanitizer starts a helper thread of its own with the process's first
// new thread; one thread started and joined first lets it start before the
// count, so that the count compares only the search's threads.
int ThreadsOfThisProcessOnceAThreadHasRun()
{
    std::thread([] {}).join();
    return ThreadsOfThisProcess();
}

} // namespace

TEST(ParallelSearchStop, EndsEveryFlightAndJoinsEveryThread)
{
    const TSearchCase heaviest { "HighestContact30m", 0.002L, 30, 45, 0, true };
    TFlight flight = Request(heaviest);
    const TFlight request = flight;
    const int threadsBefore = ThreadsOfThisProcessOnceAThreadHasRun();
    // The sink runs on the calling thread; its first report asks for the stop.
    TRunControl* stopper = nullptr;
    TRunControl control([&](const TProgress&) { stopper->RequestStop(); });
    stopper = &control;

    EXPECT_EQ(FindLaunchSpeed(flight, &control, 8), -1);
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
    EXPECT_TRUE(flight.SearchGaveUp);
    EXPECT_EQ(Bits(flight.LaunchAngle), Bits(request.LaunchAngle));
    // The whole search flies about 26 million steps on one thread.
    EXPECT_LT(control.Steps(), 20'000'000);
}

TEST(ParallelSearchStop, AStopBeforeTheStartFliesNothing)
{
    TFlight flight = Request(SearchCases[0]);
    TRunControl control;
    control.RequestStop();
    EXPECT_EQ(FindLaunchSpeed(flight, &control, 4), -1);
    EXPECT_TRUE(flight.SearchGaveUp);
    EXPECT_EQ(control.Steps(), 0);
}

TEST(ParallelSearchSetting, ThreadCountDefaultsToTheHardware)
{
    SetSearchThreads(3);
    EXPECT_EQ(SearchThreads(), 3);
    SetSearchThreads(0);
    const unsigned hardware = std::thread::hardware_concurrency();
    EXPECT_EQ(SearchThreads(), hardware > 0 ? static_cast<int>(hardware) : 1);
    SetSearchThreads(-5);
    EXPECT_GE(SearchThreads(), 1);
}
