#pragma once

#include <limits>

// Every physical quantity of the program is an 80-bit x87 extended real.
// Results are meant to be bit-identical to that arithmetic, so the build
// refuses any target where long double is something else.
using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
    "Real must be the 80-bit x87 extended type (64-bit mantissa)");
