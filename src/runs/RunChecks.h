#pragma once

// The arithmetic of the range checks and the notice of a corrected value:
// no widget involved.

#include <QString>

#include "Real.h"
#include "RunText.h"

// A value held in [low, high]: the bounds are inside; below the range the
// run goes on with low, above it with high, and the user is shown a value
// a relative 1e-10 inside the range.
struct TRangeCheck {
    bool Outside = false;
    Real Value = 0; // the value to go on with
    Real Shown = 0; // the corrected value shown to the user, when outside
};

TRangeCheck CheckRange(Real low, Real high, Real value);

// The five-line notice of a corrected value; caption names the value.
QString RangeMessage(const QString& caption, Real shown);
