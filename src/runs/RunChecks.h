#pragma once

// The arithmetic of the range checks, and the texts of numbers in the
// user's locale: no widget involved.

#include <QString>

#include "Real.h"

// Number text with the separator of the user's locale, read at each call.
QString NumberText(Real value);
// Reads a typed number with the user's locale separator.
bool TextToNumber(const QString& text, Real& value);
// The journal's separator: 40 minus signs.
QString SeparatorLine();

// A value held in [low, high]: the bounds are inside; below the range the
// run goes on with low, above it with high, and the user is shown a value
// a relative 1e-10 inside the range.
struct TRangeCheck {
    bool Outside = false;
    Real Value = 0; // the value to go on with
    Real Shown = 0; // the corrected value shown to the user, when outside
};

TRangeCheck CheckRange(Real low, Real high, Real value);

// The five-line notice of a corrected value.
QString RangeMessage(const QString& caption, Real shown);
