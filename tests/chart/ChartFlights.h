#pragma once

// Flight records for drawing tests: the default flight of the window, and
// hand-made traces whose pixel positions are easy to follow.

#include <algorithm>
#include <memory>
#include <vector>

#include "FlightFixtures.h"
#include "Integration.h"
#include "RunSteps.h"

// A run on Vesta at a speed and angle, contact height 0, recorded as a run
// records it for the chart.
inline TFlight VestaFlight(TTrace& trace, Real speed, Real degrees)
{
    TFlight flight = Vesta();
    Aim(flight, speed, degrees, 0);
    IntegrateFlight(flight);
    flight.StepsPerTracePoint = RunSteps::TraceEveryFor(flight.StepCount);
    trace.clear();
    IntegrateFlight(flight, nullptr, &trace);
    flight.Name = " Астероид Веста";
    flight.Range = flight.FlightTime * flight.SpeedX;
    return flight;
}

// The window's default run: Vesta, 50 m/s at 45 degrees.
inline TFlight DefaultFlight(TTrace& trace) { return VestaFlight(trace, 50, 45); }

// A point of a hand-made trace: rising or not, time, height.
struct TMadePoint {
    bool Rising;
    Real Time;
    Real Height;
};

inline TTrace MakeTrace(const std::vector<TMadePoint>& points)
{
    TTrace trace;
    for (const TMadePoint& point : points)
        trace.push_back({ point.Time, point.Height, point.Rising });
    return trace;
}

// Sets the flight time, apex and contact height that fit the points, the
// last point being the contact point, of a flight that landed.
inline void FitFlight(TFlight& flight, const std::vector<TMadePoint>& points)
{
    flight.FlightTime = points.back().Time;
    flight.ContactHeight = points.back().Height;
    flight.ApexHeight = 0;
    for (const TMadePoint& point : points)
        flight.ApexHeight = std::max(flight.ApexHeight, point.Height);
    flight.Outcome = TFlightOutcome::Landed;
}
