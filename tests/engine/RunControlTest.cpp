// The stop request and the progress of a long calculation, and the x87
// precision of the threads that compute.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "FlightFixtures.h"
#include "Integration.h"
#include "LaunchSpeedSearch.h"
#include "X87Precision.h"

namespace {

void ExpectSameOutputs(const TFlight& a, const TFlight& b)
{
    EXPECT_EQ(a.ApexTime, b.ApexTime);
    EXPECT_EQ(a.ApexHeight, b.ApexHeight);
    EXPECT_EQ(a.ContactSpeedY, b.ContactSpeedY);
    EXPECT_EQ(a.FlightTime, b.FlightTime);
    EXPECT_EQ(a.ContactHeightReached, b.ContactHeightReached);
    EXPECT_EQ(a.StepCount, b.StepCount);
    EXPECT_EQ(a.Outcome, b.Outcome);
    EXPECT_EQ(a.SearchGaveUp, b.SearchGaveUp);
    EXPECT_EQ(a.LaunchAngle, b.LaunchAngle);
    EXPECT_EQ(a.SpeedX, b.SpeedX);
    EXPECT_EQ(a.SpeedY, b.SpeedY);
}

// A flight of about 28 million steps: long enough to be stopped midway.
TFlight LongFlight()
{
    TFlight flight = BodyFlight(1e10L, 7000000, 0.002L);
    flight.SpeedY = 0.98L * EscapeSpeed(flight);
    return flight;
}

} // namespace

TEST(RunControl, WatchedFlightAndSearchGiveTheSameBits)
{
    TFlight plain = Vesta();
    Aim(plain, 50, 45, 0);
    TFlight watched = plain;
    int reports = 0;
    TRunControl control([&](const TProgress&) { ++reports; });
    IntegrateFlight(plain);
    IntegrateFlight(watched, &control);
    ExpectSameOutputs(plain, watched);
    EXPECT_EQ(control.Steps(), watched.StepCount);
    EXPECT_EQ(reports, watched.StepCount / TRunControl::PollEvery);

    TFlight plainSearch = Vesta();
    Aim(plainSearch, 0, 10, 500);
    plainSearch.RequestedRange = 1000;
    TFlight watchedSearch = plainSearch;
    TRunControl searchControl;
    const Real plainSpeed = FindLaunchSpeed(plainSearch);
    const Real watchedSpeed = FindLaunchSpeed(watchedSearch, &searchControl);
    EXPECT_EQ(plainSpeed, watchedSpeed);
    ExpectSameOutputs(plainSearch, watchedSearch);
    const TProgress last = searchControl.Progress();
    EXPECT_EQ(last.Pass, 1); // the angle was raised once
    EXPECT_GT(last.Round, 0);
    EXPECT_NEAR(last.AngleDegrees, (10 + 89.99) / 2, 1e-9);
}

TEST(RunControl, StopEndsALongFlightEarly)
{
    TFlight flight = LongFlight();
    std::atomic<bool> started { false };
    TRunControl control([&](const TProgress&) { started = true; });
    std::thread worker([&] { IntegrateFlight(flight, &control); });
    while (!started)
        std::this_thread::yield();
    control.RequestStop();
    worker.join();
    EXPECT_TRUE(control.StopRequested());
    EXPECT_FALSE(Landed(flight));
    EXPECT_LT(flight.StepCount, 28'000'000);
    EXPECT_EQ(flight.StepCount % TRunControl::PollEvery, 0);
}

TEST(RunControl, StopEndsTheSearchAfterItsCurrentFlight)
{
    TFlight flight = Vesta();
    Aim(flight, 0, 45, 0);
    flight.RequestedRange = 5000;
    TRunControl control;
    control.RequestStop();
    EXPECT_EQ(FindLaunchSpeed(flight, &control), -1);
    EXPECT_TRUE(flight.SearchGaveUp);
    EXPECT_EQ(control.Progress().Round, 0);
}

TEST(RunControl, ComputeThreadsUseTheFullMantissa)
{
    unsigned short seen = 0;
    std::thread worker([&] {
        SetX87ControlWord(0x027F); // a 53-bit mantissa, as some libraries leave it
        UseFullPrecision();
        seen = X87ControlWord();
    });
    worker.join();
    EXPECT_EQ(seen, FullPrecisionControlWord);
    EXPECT_EQ(FullPrecisionControlWord, 0x037F);
}
