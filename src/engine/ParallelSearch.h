#pragma once

#include "Integration.h"

// The launch-speed search flown on threads (at least 2) started for the
// call, which joins them before it returns. Its result, SolveFailed and the
// record are those of the search on one thread; after a stop request the
// result is -1, SolveFailed 1, and the record keeps what it held.
// The record must carry no trace list.
Real FindLaunchSpeedInParallel(TFlight& flight, TRunControl* control, int threads);
