#pragma once

#include "Flight.h"
#include "RunSink.h"

// Body parameters of a run: holds mass, radius and tolerance in their ranges,
// derives the first cosmic speed, the surface gravity and the step duration,
// and journals each value (seven lines).
void DeriveBodyParameters(TFlight& flight, TRunSink& sink);
