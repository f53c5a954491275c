#pragma once

// Two records compared bit for bit: what the comparison table, the sweep
// and the window must agree on to the last bit.

#include <cstring>
#include <gtest/gtest.h>
#include <iterator>

#include "Flight.h"

// The 80 bits of an extended real (the padding of the type aside).
inline bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// Every value a run leaves in the record, bit for bit.
inline void ExpectSameFlight(const TFlight& a, const TFlight& b)
{
    const Real TFlight::*reals[] = { &TFlight::Mass, &TFlight::Radius, &TFlight::Tolerance,
        &TFlight::FirstCosmicSpeed, &TFlight::SurfaceGravity, &TFlight::LaunchSpeed,
        &TFlight::LaunchAngle, &TFlight::ContactHeight, &TFlight::SpeedX, &TFlight::SpeedY,
        &TFlight::StepTime, &TFlight::ApexTime, &TFlight::ApexHeight, &TFlight::ContactSpeedY,
        &TFlight::FlightTime, &TFlight::ContactHeightReached, &TFlight::ContactSpeed,
        &TFlight::Range };
    for (std::size_t i = 0; i < std::size(reals); ++i)
        EXPECT_TRUE(SameBits(a.*reals[i], b.*reals[i])) << "value " << i << " of the record";
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.StepCount, b.StepCount);
    EXPECT_EQ(a.Outcome, b.Outcome);
}
