#pragma once

// Numbers given as options: read as the window's fields read them, in the
// locale's decimal separator, or with a point in its place.

#include <QString>
#include <optional>

#include "Real.h"

// The option's text as the window's field would read it (the point, if it
// stood for the separator, replaced). Empty when it is not a number.
std::optional<QString> FieldNumberText(const QString& value);

// The option's value; empty when it is not a number.
std::optional<Real> OptionNumber(const QString& value);
