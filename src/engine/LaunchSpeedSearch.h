#pragma once

// The search of the distance mode: the launch speed whose flight reaches a
// requested range, by bisection over whole flights, raising the angle when
// the flight found cannot reach the contact surface. It chooses between the
// search on the caller's thread (below) and the one on several threads
// (ParallelSearch.h); both fly IntegrateFlight.

#include "Flight.h"
#include "RunControl.h"

// Searches the launch speed whose flight reaches flight.RequestedRange,
// raising the launch angle when needed. Returns the speed, or -1 when none
// was found or a stop was requested through control (SearchGaveUp then
// true). On more than one thread the passes (one angle each) and the next
// rounds of their bisection are flown side by side; the result,
// SearchGaveUp and the record are bit for bit those of the search on one
// thread, which flies one flight after another on the caller's thread.
Real FindLaunchSpeed(TFlight& flight, TRunControl* control, int threads);

// The same on SearchThreads() threads.
Real FindLaunchSpeed(TFlight& flight, TRunControl* control = nullptr);

// How many threads the search may use: count > 0 sets it, 0 restores the
// default of one per hardware thread. SearchThreads() is at least 1.
void SetSearchThreads(int count) noexcept;
int SearchThreads() noexcept;
