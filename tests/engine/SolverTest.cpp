#include <gtest/gtest.h>

#include "FlightFixtures.h"
#include "Integration.h"
#include "LaunchSpeedSearch.h"

namespace {

TFlight Request(Real distance, Real degrees, Real contactHeight)
{
    TFlight flight = Vesta();
    Aim(flight, 0, degrees, contactHeight);
    flight.RequestedRange = distance;
    return flight;
}

} // namespace

TEST(Solver, DefaultRequestIsFoundAtTheStartAngle)
{
    TFlight flight = Request(5000, 45, 0);
    const Real startAngle = flight.LaunchAngle;
    const Real speed = FindLaunchSpeed(flight);
    EXPECT_NEAR(speed, 35.2827L, 1e-4L);
    EXPECT_FALSE(flight.SearchGaveUp);
    EXPECT_TRUE(Landed(flight));
    EXPECT_EQ(flight.LaunchAngle, startAngle);
    EXPECT_NEAR(flight.FlightTime * flight.SpeedX, 5000, 0.0001L);
    EXPECT_EQ(flight.LaunchSpeed, 0); // the run stores the result itself
    EXPECT_EQ(flight.RequestedRange, 5000);
}

TEST(Solver, ContactAboveTheLaunchLevelRaisesTheAngle)
{
    TFlight flight = Request(1000, 10, 500);
    const Real startAngle = flight.LaunchAngle;
    const Real speed = FindLaunchSpeed(flight);
    EXPECT_FALSE(flight.SearchGaveUp);
    EXPECT_NEAR(speed, 20.9145L, 1e-4L);
    EXPECT_EQ(flight.LaunchAngle, startAngle + (89.99L * Pi / 180 - startAngle) / 2);
    EXPECT_NEAR(Degrees(flight.LaunchAngle), 49.995L, 1e-9L);
}

TEST(Solver, RangeOutOfReachEndsAtTheTopOfTheBracket)
{
    TFlight flight = Request(20000, 1, 0);
    const Real speed = FindLaunchSpeed(flight);
    EXPECT_FALSE(flight.SearchGaveUp);
    EXPECT_NEAR(speed, 0.9L * flight.FirstCosmicSpeed, 1e-9L);
    EXPECT_NEAR(speed, 230.899L, 1e-3L);
    EXPECT_NEAR(flight.FlightTime * flight.SpeedX, 7427.38L, 0.01L);
}

TEST(Solver, GivesUpWhenNoAngleReachesTheSurface)
{
    TFlight flight = Request(10, 45, 100000);
    const Real speed = FindLaunchSpeed(flight);
    EXPECT_EQ(speed, -1);
    EXPECT_TRUE(flight.SearchGaveUp);
    EXPECT_FALSE(Landed(flight));
    // Sixteen passes: the last angle flown is that of pass 15.
    const Real top = 89.99L * Pi / 180;
    EXPECT_NEAR(flight.LaunchAngle, top - (top - 45 * Pi / 180) / 32768, 1e-12L);
}

TEST(Solver, StartAtTheTopAngleMakesOnePassOnly)
{
    TFlight flight = Request(10, 89.99L, 100000);
    const Real startAngle = flight.LaunchAngle;
    EXPECT_EQ(FindLaunchSpeed(flight), -1);
    EXPECT_EQ(flight.LaunchAngle, startAngle);
}

TEST(Solver, TinyRangeMatchesAtSpeedZero)
{
    TFlight below = Request(0.0001L, 45, -10);
    EXPECT_EQ(FindLaunchSpeed(below), 0);
    EXPECT_FALSE(below.SearchGaveUp);
    TFlight level = Request(0.0001L, 45, 0);
    EXPECT_EQ(FindLaunchSpeed(level), -1);
}
