#pragma once

// The numbers in the chart's captions, in the user's locale.

#include <QString>

#include "Real.h"

// The value in fixed point with the given number of decimals and the
// locale's decimal separator, without blanks; a value that rounds to zero
// has no minus sign.
QString FixedText(Real value, int decimals);

// caption + " = " + value in fixed point with 4 decimals.
QString FormatValue(const QString& caption, Real value);
