#pragma once

// Ballistics engine: the flight record, the integration of one flight in
// inverse-square gravity, the launch-speed search and the body catalogue.
//
// Data flow: the runs fill a TVtoH from the window's fields, CalcTrajectory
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

struct TVtoH {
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
Real EscapeSpeed(const TVtoH& flight);

// Integrates one flight from the launch to the contact with the contact
// surface on the way down; leaves the results and Failed in the record.
// A flight at or above the escape speed, or without a positive step, fails
// at once (StepCount 0). A bound flight runs to its contact however many
// steps it takes; only a stop requested through control ends it early
// (then as failed, and control tells why).
void CalcTrajectory(TVtoH& flight, TRunControl* control = nullptr);

// Searches the launch speed whose flight reaches flight.Distance, raising the
// launch angle when needed. Returns the speed, or -1 when none was found or
// a stop was requested through control. On more than one thread the passes
// (one angle each) and the next rounds of their bisection are flown side by
// side; the result, SolveFailed and the record are bit for bit those of the
// search on one thread, which flies one flight after another on the
// caller's thread (as it always does with a trace list attached).
Real FindLaunchSpeed(TVtoH& flight, TRunControl* control, int threads);

// The same on SearchThreads() threads.
Real FindLaunchSpeed(TVtoH& flight, TRunControl* control = nullptr);

// How many threads the search may use: count > 0 sets it, 0 restores the
// default of one per hardware thread. SearchThreads() is at least 1.
void SetSearchThreads(int count) noexcept;
int SearchThreads() noexcept;

// One body of the built-in catalogue.
struct TAst {
    Real Mass;        // kg
    Real Radius;      // m
    Real Tolerance;   // percent
    std::string Name; // UTF-8, begins with one blank
};

inline constexpr int AstCount = 23;
extern const TAst Asts[AstCount];
