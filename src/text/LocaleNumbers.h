#pragma once

// The number texts of NumberText.h with the decimal separator of the user's
// locale, read at each call, as the fields and the journal show them.

#include <QString>

#include "Real.h"

// Number text with the separator of the user's locale.
QString NumberText(Real value);
// Number text with a point, whatever the locale: the numbers of the
// program's CSV tables.
QString PointNumberText(Real value);
// Reads a typed number with the user's locale separator.
bool TextToNumber(const QString& text, Real& value);
