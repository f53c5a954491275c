#pragma once

#include "Flight.h"
#include "RunControl.h"

// The launch-speed search flown on threads (at least 2) started for the
// call, which joins them before it returns. Its result, SearchGaveUp and
// the record are those of the search on one thread; after a stop request
// the result is -1, SearchGaveUp true, and the record keeps what it held.
Real FindLaunchSpeedInParallel(TFlight& flight, TRunControl* control, int threads);
