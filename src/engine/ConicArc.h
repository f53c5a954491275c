#pragma once

// The bound Kepler orbit through the launch point, described by heights
// above the launch level so that the closed forms built on it lose no digits
// to differences of nearly equal radii.
//
// The orbit is fixed by the launch radius R, the speed v and the split of
// the velocity into its radial part (v * sinGamma) and its part along the
// local horizontal (v * cosGamma >= 0). A purely radial launch (cosGamma 0,
// or speed 0) is the degenerate ellipse of eccentricity 1 with its
// periapsis at the centre: that is the vertical motion of the program's
// flat model.
//
// Angles along the orbit are counted from the apoapsis, towards the descent:
// the eccentric anomaly psi and the true anomaly alpha of a point at height
// z on the falling branch satisfy
//     tan(psi / 2)   = sqrt((ApexHeight - z) / (z + PeriapsisDepth)),
//     tan(alpha / 2) = sqrt((1 - e) / (1 + e)) * tan(psi / 2),
// and the time from the apoapsis down to it is TimeScale * (psi + e sin psi).
// No term of these forms cancels another; only ApexHeight - z and
// z + PeriapsisDepth shrink where the point nears an apsis, as the answer
// itself is sensitive there.

#include "Real.h"

struct TConicArc {
    Real Nu = 0;             // v^2 R / GM: 1 on a circular orbit, 2 at the escape speed
    Real TwoMinusNu = 0;     // 2 - Nu, > 0 for a bound orbit
    Real E = 0;              // eccentricity
    Real OneMinusE = 0;      // 1 - e without cancellation near e = 1
    Real ApexHeight = 0;     // apoapsis radius - R, m
    Real PeriapsisDepth = 0; // R - periapsis radius, m (R for a radial orbit)
    Real TimeScale = 0;      // sqrt(a^3 / GM), s
    bool Climbing = true;    // the apoapsis lies ahead (a level launch counts as climbing)
};

// G * mass as the rounded product and the rounding error of that product:
// near the escape speed 2 GM - v^2 R is a small difference of large terms,
// formed from exact products it keeps its digits.
struct TGravity {
    Real GM = 0;
    Real GMError = 0;
};
TGravity GravityOf(Real g, Real mass);

// The orbit of a launch at speed v from radius R; only meaningful while
// TwoMinusNu > 0 (below the escape speed).
TConicArc MakeConicArc(const TGravity& gravity, Real R, Real v, Real sinGamma, Real cosGamma);

// Eccentric anomaly from the apoapsis of the point at height z on the
// falling branch, in [0, pi]; z must lie in [-PeriapsisDepth, ApexHeight].
Real EccentricAnomalyAt(const TConicArc& arc, Real z);

// Eccentric anomaly of the launch point, negative when the launch climbs
// (the apoapsis still lies ahead) and positive when it descends.
Real LaunchEccentricAnomaly(const TConicArc& arc);

// True anomaly from the apoapsis of the point at height z on the falling
// branch, in [0, pi], and that of the launch point (signed as above).
Real TrueAnomalyAt(const TConicArc& arc, Real z);
Real LaunchTrueAnomaly(const TConicArc& arc);

// Time from the apoapsis to the eccentric anomaly psi (negative before it).
Real TimeFromApex(const TConicArc& arc, Real psi);

// Radial speed at height z (its magnitude), m/s: from
// vr^2 = GM (r_apo - r)(r - r_peri) / (a r^2).
Real RadialSpeedAt(const TConicArc& arc, Real GM, Real R, Real z);
