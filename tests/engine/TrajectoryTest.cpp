#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FlightFixtures.h"
#include "Integration.h"

namespace {

// Integrates the flight recording a trace and returns its points.
TTrace TracedFlight(TFlight& flight, int stepsPerTracePoint)
{
    TTrace trace;
    flight.StepsPerTracePoint = stepsPerTracePoint;
    IntegrateFlight(flight, nullptr, &trace);
    return trace;
}

TFlight DefaultFlight()
{
    TFlight flight = Vesta();
    Aim(flight, 50, 45, 0);
    return flight;
}

} // namespace

TEST(Trajectory, DefaultFlightOnTheFirstBody)
{
    TFlight flight = DefaultFlight();
    EXPECT_NEAR(flight.StepTime, 0.0255989L, 1e-7L);
    IntegrateFlight(flight);

    EXPECT_TRUE(Landed(flight));
    EXPECT_EQ(flight.StepCount, 11166);
    EXPECT_NEAR(flight.ApexHeight, 2518.40L, 0.01L);
    EXPECT_NEAR(flight.ApexTime, 142.918L, 0.001L);
    EXPECT_NEAR(flight.FlightTime, 285.833L, 0.001L);
    EXPECT_NEAR(flight.FlightTime * flight.SpeedX, 10105.7L, 0.1L);
    EXPECT_NEAR(flight.ContactHeightReached, 0, 1e-12L);
    // The integration keeps the energy: the contact speed equals the launch
    // speed to better than one part in ten billion.
    const Real contactSpeed
        = std::sqrt(flight.SpeedX * flight.SpeedX + flight.ContactSpeedY * flight.ContactSpeedY);
    EXPECT_LT(std::fabs(contactSpeed - 50) / 50, 1e-10L);
    EXPECT_LT(flight.ContactSpeedY, 0);
}

TEST(Trajectory, RepeatedCallsGiveIdenticalBits)
{
    TFlight first = DefaultFlight();
    TFlight second = DefaultFlight();
    IntegrateFlight(first);
    IntegrateFlight(second);
    IntegrateFlight(second);
    EXPECT_EQ(first.FlightTime, second.FlightTime);
    EXPECT_EQ(first.ApexHeight, second.ApexHeight);
    EXPECT_EQ(first.ContactSpeedY, second.ContactSpeedY);
    EXPECT_EQ(first.ContactHeightReached, second.ContactHeightReached);
    EXPECT_EQ(first.StepCount, second.StepCount);
}

// The 80-bit results themselves: a change of the order of operations, of the
// precision or of a compiler flag shows here first.
TEST(Trajectory, DefaultFlightHasTheExpectedBits)
{
    TFlight flight = DefaultFlight();
    IntegrateFlight(flight);
    EXPECT_EQ(flight.FlightTime, 0x8.eeaaae24f8ad895p+5L);
    EXPECT_EQ(flight.ApexHeight, 0x9.d666c163330e89dp+8L);
    EXPECT_EQ(flight.ContactSpeedY, -0x8.d6bde00c91df7dbp+2L);
}

TEST(Trajectory, SpeedZeroFailsAfterOneStepAtOrAboveTheLaunchLevel)
{
    for (Real contact : { 0.0L, 10.0L }) {
        TFlight flight = Vesta();
        Aim(flight, 0, 45, contact);
        IntegrateFlight(flight);
        EXPECT_FALSE(Landed(flight)) << contact;
        EXPECT_EQ(flight.StepCount, 1);
        EXPECT_EQ(flight.FlightTime, 0);
        EXPECT_EQ(flight.ApexHeight, 0);
        EXPECT_EQ(flight.ApexTime, 0);
        EXPECT_LT(flight.ContactHeightReached, 0);
        EXPECT_GT(flight.ContactHeightReached, -1e-2L);
    }
}

TEST(Trajectory, SpeedZeroFallsToAContactBelowTheLaunchLevel)
{
    TFlight flight = Vesta();
    Aim(flight, 0, 45, -100);
    IntegrateFlight(flight);
    EXPECT_TRUE(Landed(flight));
    EXPECT_EQ(flight.ApexHeight, 0);
    EXPECT_NEAR(flight.ContactHeightReached, -100, 1e-9L);
    // Free fall from rest: t = sqrt(2 h / g) for a nearly constant g.
    EXPECT_NEAR(flight.FlightTime, std::sqrt(200 / flight.SurfaceGravity), 0.01L);
}

TEST(Trajectory, ContactAtOrAboveTheApexFailsAtTheFirstFallingStep)
{
    TFlight reference = DefaultFlight();
    IntegrateFlight(reference);
    for (Real contact : { reference.ApexHeight, reference.ApexHeight + 1, 100000.0L }) {
        TFlight flight = DefaultFlight();
        flight.ContactHeight = contact;
        IntegrateFlight(flight);
        EXPECT_FALSE(Landed(flight));
        // The failing step is the first falling one: it starts at the apex.
        EXPECT_EQ(flight.FlightTime, reference.ApexTime);
        EXPECT_EQ(flight.ApexHeight, reference.ApexHeight);
        EXPECT_LT(flight.ContactHeightReached, reference.ApexHeight);
        EXPECT_LT(flight.ContactSpeedY, 0);
    }
}

TEST(Trajectory, NegativeContactHeightExtendsTheFlightBelowTheLaunchLevel)
{
    TFlight level = DefaultFlight();
    TFlight below = DefaultFlight();
    below.ContactHeight = -500;
    IntegrateFlight(level);
    IntegrateFlight(below);
    EXPECT_TRUE(Landed(below));
    EXPECT_EQ(below.ApexHeight, level.ApexHeight);
    EXPECT_GT(below.FlightTime, level.FlightTime);
    EXPECT_NEAR(below.ContactHeightReached, -500, 1e-9L);
}

TEST(Trajectory, HorizontalSpeedDoesNotEnterTheIntegration)
{
    TFlight slanted = DefaultFlight();
    TFlight vertical = DefaultFlight();
    vertical.SpeedX = 0;
    vertical.LaunchAngle = Pi / 2;
    IntegrateFlight(slanted);
    IntegrateFlight(vertical);
    EXPECT_EQ(vertical.FlightTime, slanted.FlightTime);
    EXPECT_EQ(vertical.ContactSpeedY, slanted.ContactSpeedY);
    EXPECT_EQ(vertical.FlightTime * vertical.SpeedX, 0);
}

TEST(TrajectoryTrace, EveryStepIsRecordedForTraceEveryOneOrLess)
{
    for (int every : { 1, 0, -3 }) {
        TFlight flight = DefaultFlight();
        const auto points = TracedFlight(flight, every);
        ASSERT_EQ(static_cast<int>(points.size()), flight.StepCount + 1) << every;
        EXPECT_EQ(points[0].Time, 0);
        EXPECT_EQ(points[0].Height, 0);
        EXPECT_TRUE(points[0].Rising);
        EXPECT_EQ(points[1].Time, flight.StepTime);
        EXPECT_TRUE(points[1].Rising);
        // The last recorded step end became the contact point.
        EXPECT_EQ(points.back().Time, flight.FlightTime);
        EXPECT_EQ(points.back().Height, flight.ContactHeightReached);
        EXPECT_FALSE(points.back().Rising);
        EXPECT_FALSE(points[points.size() - 2].Rising); // a falling step
    }
}

TEST(TrajectoryTrace, RunsChoiceOfTraceEveryGivesAHundredOddPoints)
{
    TFlight flight = DefaultFlight();
    IntegrateFlight(flight);
    const int every = flight.StepCount / 100;
    const auto points = TracedFlight(flight, every);
    EXPECT_GE(points.size(), 101u);
    EXPECT_LE(points.size(), 150u);
    // Steps k, 2k, 3k, ... from the launch.
    EXPECT_NEAR(points[1].Time, every * flight.StepTime, 1e-12L);
}

TEST(TrajectoryTrace, OnlyTheLaunchPointIsReplacedByTheContact)
{
    TFlight flight = DefaultFlight();
    const auto points = TracedFlight(flight, 1'000'000);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].Time, flight.FlightTime);
    EXPECT_EQ(points[0].Height, flight.ContactHeightReached);
    EXPECT_FALSE(points[0].Rising);
}

TEST(TrajectoryTrace, FailedFlightReplacesNothing)
{
    TFlight flight = DefaultFlight();
    flight.ContactHeight = 100000;
    const auto points = TracedFlight(flight, 1);
    ASSERT_EQ(static_cast<int>(points.size()), flight.StepCount + 1);
    // The last point is the end of the failing, falling step.
    EXPECT_EQ(points.back().Time, flight.FlightTime + flight.StepTime);
    EXPECT_EQ(points.back().Height, flight.ContactHeightReached);
    EXPECT_FALSE(points.back().Rising);
}

// A summit inside the contact step, with the contact height just below the
// step's start: the mean speed down to the contact is exactly 0, and the
// time to the contact falls back to the linear share of the step.
TEST(TrajectoryMend, VanishingMeanSpeedTakesTheLinearShareOfTheStep)
{
    TFlight flight;
    flight.Mass = 1e20L;
    flight.Radius = 100000;
    flight.StepTime = 0.5L;
    flight.SpeedY = 0xc.d5e9a8f29d56ebap-7L;
    flight.ContactHeight = -0xa.3e28e090ea72366p-9L;
    IntegrateFlight(flight);
    EXPECT_TRUE(Landed(flight));
    EXPECT_EQ(flight.StepCount, 1);
    EXPECT_TRUE(std::isfinite(flight.FlightTime));
    EXPECT_EQ(flight.FlightTime, 0x9.9db1f75aa91dc3ep-5L); // f x StepTime
}

// Flights that can never come back fail at once, before a single step:
// a vertical speed at or above the escape speed, or no positive step.
TEST(TrajectoryMend, FlightThatCannotComeBackFailsAtOnce)
{
    const TFlight body = BodyFlight(1e10L, 7000000, 0.002L);
    struct Case {
        const char* name;
        Real speedY;
        Real stepTime;
    };
    const Real escape = EscapeSpeed(body);
    const Case cases[] = {
        { "at the escape speed", escape, body.StepTime },
        { "above the escape speed", 1, body.StepTime },
        { "zero step", 0.0001L, 0 },
        { "negative step", 0.0001L, -1 },
        { "step not a number", 0.0001L, std::nanl("") },
    };
    for (const Case& c : cases) {
        TFlight flight = body;
        flight.SpeedY = c.speedY;
        flight.StepTime = c.stepTime;
        flight.ApexHeight = flight.ApexTime = flight.FlightTime = 7; // from an earlier flight
        TTrace trace;
        IntegrateFlight(flight, nullptr, &trace);
        EXPECT_FALSE(Landed(flight)) << c.name;
        EXPECT_EQ(flight.StepCount, 0) << c.name;
        EXPECT_EQ(flight.FlightTime, 0) << c.name;
        EXPECT_EQ(flight.ApexHeight, 0) << c.name;
        EXPECT_EQ(flight.ApexTime, 0) << c.name;
        EXPECT_EQ(flight.ContactHeightReached, 0) << c.name;
        EXPECT_TRUE(trace.empty()) << c.name;
    }
    EXPECT_NEAR(escape, 0.000436678L, 1e-9L);
}

// Just below the escape speed of the lightest, largest body a flight climbs
// for ages, but it comes back: it runs to its contact, past any step count
// that a 32-bit counter or a step limit would allow for.
TEST(TrajectoryMend, BoundFlightOfManyMillionStepsReachesItsContact)
{
    TFlight flight = BodyFlight(1e10L, 7000000, 0.002L);
    flight.SpeedY = 0.965L * EscapeSpeed(flight);
    IntegrateFlight(flight);
    EXPECT_TRUE(Landed(flight));
    EXPECT_GT(flight.StepCount, 10'000'000);
    EXPECT_EQ(flight.ContactHeightReached, 0);
    EXPECT_NEAR(flight.ContactSpeedY / flight.SpeedY, -1, 1e-6L);
}
