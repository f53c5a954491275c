#pragma once

// The speed-mode run: one flight at the typed launch speed, its report for
// the journal, its range for the result field and its trajectory for the
// chart. In three phases: prepare (caller's thread), compute (any thread),
// report (caller's thread).

#include <memory>

#include "Integration.h"
#include "RunReport.h"
#include "RunSink.h"

// What the calculation leaves.
struct TSpeedComputation {
    TFlight Flight;                // the record after the flight
    bool Escapes = false;          // the vertical speed was not below the escape speed
    bool Cancelled = false;        // the user stopped the calculation
    std::shared_ptr<TTrace> Trace; // the chart's points, when asked for
};

// Empties nothing and shows nothing itself: reads the fields into flight,
// checks the body, the contact height, the angle and the speed, and
// journals them through the sink, up to the launch speed's components.
// False when a field is not a number (the run ends there).
bool PrepareSpeedRun(const TRunFields& fields, TFlight& flight, TRunSink& sink);

// Integrates the prepared flight; with withTrace, once more with a trace
// points for the chart. Polls control for a stop.
TSpeedComputation ComputeSpeedRun(TFlight flight, bool withTrace, TRunControl& control);

// The journal entries, the result field and the record of the computation.
TRunReport ReportSpeedRun(const TSpeedComputation& computation);

// All three phases at once, on the caller's thread; false when a field was
// not a number.
bool RunSpeedModeWith(const TRunFields& fields, TFlight& flight, TRunSink& sink, bool withTrace,
    TRunControl& control, TRunReport& report);
