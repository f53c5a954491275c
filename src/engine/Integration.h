#pragma once

// The integration of one flight in inverse-square gravity: gravity acts on
// the vertical motion only, the horizontal motion is uniform over flat
// ground. The launch-speed search (LaunchSpeedSearch.h) builds on it.

#include "Flight.h"
#include "RunControl.h"
#include "Trace.h"

// Integrates one flight from the launch to the contact with the contact
// surface on the way down, at the record's fixed step; leaves the results
// and the outcome in the record. A flight at or above the escape speed, or
// without a positive step, is refused at once (NeverReturns, StepCount 0).
// A bound flight runs to its contact however many steps it takes; only a
// stop requested through control ends it early (Stopped).
//
// With a trace, the launch point, every StepsPerTracePoint-th step's end
// and the contact are appended to it.
void IntegrateFlight(TFlight& flight, TRunControl* control = nullptr, TTrace* trace = nullptr);
