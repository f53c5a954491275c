#include "ConicArc.h"

#include <algorithm>
#include <cmath>

namespace {

// sqrt of a difference that rounding may have pushed a hair below 0.
Real RootOfGap(Real gap) { return std::sqrt(std::max(gap, Real(0))); }

// Apoapsis radius - R = R (e - (1 - Nu)) / (2 - Nu). Below the circular
// speed the difference is taken from e^2 - (1 - Nu)^2 = Nu (2 - Nu) sin^2;
// it vanishes only with the level launch at the circular speed, whose
// circle has its apoapsis everywhere.
Real ApexHeightOf(Real R, Real nu, Real twoMinusNu, Real e, Real sinSquared)
{
    if (nu <= 1) {
        const Real sum = e + (1 - nu);
        return sum > 0 ? (R * nu * sinSquared) / sum : 0;
    }
    return (R * (e + (nu - 1))) / twoMinusNu;
}

// R - periapsis radius = R (1 + e - Nu) / (2 - Nu), the same identity used
// above the circular speed.
Real PeriapsisDepthOf(Real R, Real nu, Real twoMinusNu, Real e, Real sinSquared)
{
    if (nu <= 1)
        return (R * (e + (1 - nu))) / twoMinusNu;
    return (R * nu * sinSquared) / (e + (nu - 1));
}

// Veltkamp's split of a 64-bit mantissa into two halves of 32 bits, whose
// products are exact.
struct THalves {
    Real High, Low;
};
THalves Split(Real a)
{
    const Real scaled = 4294967297.0L * a; // 2^32 + 1
    const Real high = scaled - (scaled - a);
    return { high, a - high };
}

// The rounding error of a * b, exactly (Dekker): a * b = (a * b rounded) + it.
// The same as fmal(a, b, -(a * b)), without the software fma of x87 reals.
Real ProductError(Real a, Real b, Real product)
{
    const THalves x = Split(a);
    const THalves y = Split(b);
    return ((x.High * y.High - product) + x.High * y.Low + x.Low * y.High) + x.Low * y.Low;
}

// 2 - Nu = (2 GM - v^2 R) / GM with both products split into their rounded
// value and its exact error, so that only the final quotient rounds.
Real TwoMinusNuOf(const TGravity& gravity, Real R, Real v)
{
    const Real speedSquared = v * v;
    const Real speedSquaredError = ProductError(v, v, speedSquared);
    const Real kinetic = speedSquared * R;
    const Real kineticError = ProductError(speedSquared, R, kinetic) + speedSquaredError * R;
    const Real difference = (2 * gravity.GM - kinetic) + (2 * gravity.GMError - kineticError);
    return difference / gravity.GM;
}

} // namespace

TGravity GravityOf(Real g, Real mass)
{
    const Real GM = g * mass;
    return { GM, ProductError(g, mass, GM) };
}

TConicArc MakeConicArc(const TGravity& gravity, Real R, Real v, Real sinGamma, Real cosGamma)
{
    const Real GM = gravity.GM;
    TConicArc arc;
    arc.Nu = (v * v * R) / GM;
    arc.TwoMinusNu = TwoMinusNuOf(gravity, R, v);
    // Eccentricity vector in the launch's frame: e cos = 1 - Nu cos^2,
    // e sin = Nu sin cos (from the apoapsis).
    const Real alongApsis = 1 - arc.Nu * cosGamma * cosGamma;
    const Real across = arc.Nu * sinGamma * cosGamma;
    arc.E = std::hypot(alongApsis, across);
    // 1 - e^2 = Nu (2 - Nu) cos^2 keeps the digits of a nearly radial orbit.
    arc.OneMinusE = (arc.Nu * arc.TwoMinusNu * cosGamma * cosGamma) / (1 + arc.E);
    const Real sinSquared = sinGamma * sinGamma;
    arc.ApexHeight = ApexHeightOf(R, arc.Nu, arc.TwoMinusNu, arc.E, sinSquared);
    arc.PeriapsisDepth = PeriapsisDepthOf(R, arc.Nu, arc.TwoMinusNu, arc.E, sinSquared);
    const Real semiMajorAxis = R / arc.TwoMinusNu;
    arc.TimeScale = semiMajorAxis * std::sqrt(semiMajorAxis / GM);
    arc.Climbing = sinGamma >= 0;
    return arc;
}

Real EccentricAnomalyAt(const TConicArc& arc, Real z)
{
    return 2 * std::atan2(RootOfGap(arc.ApexHeight - z), RootOfGap(z + arc.PeriapsisDepth));
}

Real LaunchEccentricAnomaly(const TConicArc& arc)
{
    const Real psi = EccentricAnomalyAt(arc, 0);
    return arc.Climbing ? -psi : psi;
}

Real TrueAnomalyAt(const TConicArc& arc, Real z)
{
    return 2
        * std::atan2(RootOfGap(arc.OneMinusE * (arc.ApexHeight - z)),
            RootOfGap((1 + arc.E) * (z + arc.PeriapsisDepth)));
}

Real LaunchTrueAnomaly(const TConicArc& arc)
{
    const Real alpha = TrueAnomalyAt(arc, 0);
    return arc.Climbing ? -alpha : alpha;
}

Real TimeFromApex(const TConicArc& arc, Real psi)
{
    return arc.TimeScale * (psi + arc.E * std::sin(psi));
}

Real RadialSpeedAt(const TConicArc& arc, Real GM, Real R, Real z)
{
    const Real r = R + z;
    const Real gaps = RootOfGap(arc.ApexHeight - z) * RootOfGap(z + arc.PeriapsisDepth);
    return (std::sqrt((GM * arc.TwoMinusNu) / R) * gaps) / r;
}
