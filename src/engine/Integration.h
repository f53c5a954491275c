#pragma once

// Ballistics engine: the flight record and the integration of one flight in
// inverse-square gravity. The launch-speed search (LaunchSpeedSearch.h) and
// the body catalogue (BodyCatalogue.h) build on it.
//
// Data flow: the runs fill a TFlight from the window's fields, IntegrateFlight
// and FindLaunchSpeed read their inputs from it and leave every result in it,
// and the chart draws from it.

#include <cstdint>
#include <string>

#include "Real.h"
#include "RunControl.h"
#include "TraceList.h"

// Gravitational constant, m^3 / (kg s^2).
inline constexpr Real G = 6.6740831e-11L;

// Pi to the full precision of Real.
inline constexpr Real Pi = 3.14159265358979323846264338327950288L;

struct TFlight {
    std::string Name;              // body name as typed, UTF-8
    Real Mass = 0;                 // kg
    Real Radius = 0;               // m
    Real Tolerance = 0;            // percent, sets the step duration
    Real FirstCosmicSpeed = 0;     // m/s, sqrt(G * Mass / Radius)
    Real SurfaceGravity = 0;       // m/s^2, G * Mass / Radius^2
    Real LaunchSpeed = 0;          // m/s
    Real LaunchAngle = 0;          // radians once a run has converted it
    Real ContactHeight = 0;        // m, relative to the launch level
    TTraceList* Trace = nullptr;   // not owned; points are recorded while set
    Real SpeedX = 0;               // m/s, horizontal launch speed
    Real SpeedY = 0;               // m/s, vertical launch speed, up is positive
    Real StepTime = 0;             // s, duration of one integration step
    Real ApexTime = 0;             // s
    Real ApexHeight = 0;           // m
    Real ContactSpeedY = 0;        // m/s, signed
    Real FlightTime = 0;           // s
    Real ContactHeightReached = 0; // m
    Real ContactSpeed = 0;         // m/s
    Real Distance = 0;             // m: result of the speed mode, request of the distance mode
    std::int64_t StepCount = 0;
    std::int64_t TraceEvery = 0;
    int Failed = 0;      // 1: the flight never came down to the contact height
    int SolveFailed = 0; // 1: the last search gave up
};

// The vertical speed from which a flight never comes back:
// sqrt((2 * G * Mass) / Radius).
Real EscapeSpeed(const TFlight& flight);

// Integrates one flight from the launch to the contact with the contact
// surface on the way down; leaves the results and Failed in the record.
// A flight at or above the escape speed, or without a positive step, fails
// at once (StepCount 0). A bound flight runs to its contact however many
// steps it takes; only a stop requested through control ends it early
// (then as failed, and control tells why).
void IntegrateFlight(TFlight& flight, TRunControl* control = nullptr);
