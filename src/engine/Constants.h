#pragma once

// The constants every formula of the program shares, and the conversions
// between the degrees of the fields and the radians of the formulas.

#include "Real.h"

// Gravitational constant, m^3 / (kg s^2).
inline constexpr Real G = 6.6740831e-11L;

// Pi to the full precision of Real.
inline constexpr Real Pi = 3.14159265358979323846264338327950288L;

inline constexpr Real Degrees(Real radians) { return (radians * 180) / Pi; }
inline constexpr Real Radians(Real degrees) { return (degrees * Pi) / 180; }
