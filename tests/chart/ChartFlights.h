#pragma once

// Flight records for drawing tests: the default flight of the window, and
// hand-made trace lists whose pixel positions are easy to follow.

#include <algorithm>
#include <memory>
#include <vector>

#include "Integration.h"
#include "FlightFixtures.h"
#include "RunSteps.h"

// A run on Vesta at a speed and angle, contact height 0, recorded as a run
// records it for the chart.
inline TFlight VestaFlight(TTraceList& trace, Real speed, Real degrees)
{
    TFlight flight = Vesta();
    Aim(flight, speed, degrees, 0);
    IntegrateFlight(flight);
    flight.TraceEvery = RunSteps::TraceEveryFor(flight.StepCount);
    flight.Trace = &trace;
    IntegrateFlight(flight);
    flight.Name = " Астероид Веста";
    flight.Distance = flight.FlightTime * flight.SpeedX;
    return flight;
}

// The window's default run: Vesta, 50 m/s at 45 degrees.
inline TFlight DefaultFlight(TTraceList& trace) { return VestaFlight(trace, 50, 45); }

struct TTracePoint {
    bool Rising;
    Real Time;
    Real Height;
};

// A list holding the given points in order.
inline std::unique_ptr<TTraceList> MakeTrace(const std::vector<TTracePoint>& points)
{
    auto trace = std::make_unique<TTraceList>();
    for (const TTracePoint& point : points)
        trace->Add(point.Rising, point.Time, point.Height);
    return trace;
}

// Attaches the list to the record and sets the flight time, apex and contact
// height that fit the points, the last point being the contact point.
inline void FitFlight(TFlight& flight, const std::vector<TTracePoint>& points, TTraceList* trace)
{
    flight.Trace = trace;
    flight.FlightTime = points.back().Time;
    flight.ContactHeight = points.back().Height;
    flight.ApexHeight = 0;
    for (const TTracePoint& point : points)
        flight.ApexHeight = std::max(flight.ApexHeight, point.Height);
    flight.Failed = 0;
}
