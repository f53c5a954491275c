#pragma once

// The two conversions between 80-bit reals and the texts the user reads and
// types. Texts are UTF-8; the decimal separator is passed in as a string
// because some locales use a multi-byte one.

#include <string>
#include <string_view>

#include "Real.h"

// General number text: 15 significant digits, rounded half away from zero,
// positional for 0.0001 <= |value| < 1e15, otherwise d.dddE-x.
std::string FloatToText(Real value, std::string_view separator);

// Accepts only: blanks, optional sign, digits with at most one separator,
// optional exponent (E/e, optional sign, digits), blanks. A value that does
// not fit the 80-bit type is rejected. Leaves value untouched on failure.
bool TextToFloat(std::string_view text, std::string_view separator, Real& value);
