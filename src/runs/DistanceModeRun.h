#pragma once

// The distance-mode run: the launch speed (and, where needed, a steeper
// angle) that reaches the typed range; its report for the journal, the
// speed for the result field and back into the speed tab, the final angle
// into the angle field, the trajectory for the chart. In three phases:
// prepare (caller's thread), compute (any thread), report (caller's thread).

#include <memory>

#include "Integration.h"
#include "RunReport.h"
#include "RunSink.h"

// What the calculation leaves.
struct TDistanceComputation {
    TFlight Searched;              // the record right after the search
    Real Found = -1;               // the speed found, or -1
    TFlight Flight;                // the record as the run leaves it
    bool Cancelled = false;        // the user stopped the calculation
    std::shared_ptr<TTrace> Trace; // the chart's points, when asked for
};

// Reads the fields into flight, checks the body, the contact height, the
// start angle and the range, and journals them through the sink, up to the
// separator before the search. False when a field is not a number.
bool PrepareDistanceRun(const TRunFields& fields, TFlight& flight, TRunSink& sink);

// Searches the speed; after a success sets the launch speed and its
// components and, with withTrace, flies the found flight once more with a
// recorded for the chart. Polls control for a stop.
TDistanceComputation ComputeDistanceRun(TFlight flight, bool withTrace, TRunControl& control);

// The journal entries, the rewritten fields and the record of the computation.
TRunReport ReportDistanceRun(const TDistanceComputation& computation);

// All three phases at once, on the caller's thread; false when a field was
// not a number.
bool RunDistanceModeWith(const TRunFields& fields, TFlight& flight, TRunSink& sink, bool withTrace,
    TRunControl& control, TRunReport& report);
