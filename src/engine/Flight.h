#pragma once

// The flight record that every layer shares: the body, the launch, the step
// of the integration and the results of the last flight integrated.
//
// Data flow: the runs fill a TFlight from the window's fields,
// IntegrateFlight and FindLaunchSpeed read their inputs from it and leave
// every result in it, and the chart draws from it.

#include <cmath>
#include <cstdint>
#include <string>

#include "Constants.h"
#include "Real.h"

// How the last integration of a flight ended.
enum class TFlightOutcome {
    NotFlown,      // the record has not been integrated yet
    Landed,        // it came down to the contact surface
    MissesContact, // it turned down at or below the contact height
    NeverReturns,  // no positive step, or a vertical speed at or above the escape speed
    Stopped,       // a stop was requested before the contact
};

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
    Real SpeedX = 0;               // m/s, horizontal launch speed
    Real SpeedY = 0;               // m/s, vertical launch speed, up is positive
    Real StepTime = 0;             // s, duration of one integration step
    Real ApexTime = 0;             // s
    Real ApexHeight = 0;           // m
    Real ContactSpeedY = 0;        // m/s, signed
    Real FlightTime = 0;           // s
    Real ContactHeightReached = 0; // m
    Real ContactSpeed = 0;         // m/s
    Real Range = 0;                // m, FlightTime * SpeedX once a run has reported it
    Real RequestedRange = 0;       // m, what the distance mode searches a speed for
    std::int64_t StepCount = 0;
    std::int64_t StepsPerTracePoint = 0; // when the integration records a trace
    TFlightOutcome Outcome = TFlightOutcome::NotFlown;
    bool SearchGaveUp = false; // the last launch-speed search found no speed
};

inline bool Landed(const TFlight& flight) { return flight.Outcome == TFlightOutcome::Landed; }

// The vertical speed from which a flight never comes back.
inline Real EscapeSpeed(Real mass, Real radius) { return std::sqrt((2 * G * mass) / radius); }
inline Real EscapeSpeed(const TFlight& flight) { return EscapeSpeed(flight.Mass, flight.Radius); }
