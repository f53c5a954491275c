#pragma once

// The points of a flight recorded for the chart: about a hundred along the
// way, from the launch to the contact.

#include <vector>

#include "Real.h"

struct TTracePoint {
    Real Time = 0;       // s since the launch
    Real Height = 0;     // m above the launch level
    bool Rising = false; // the step that ended here did not go down
};

using TTrace = std::vector<TTracePoint>;
