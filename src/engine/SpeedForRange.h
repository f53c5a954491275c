#pragma once

// The launch speed whose flight reaches a range, by bisection of a closed
// form that grows with the speed: a flight that fails counts as short, one
// that escapes or orbits as too far. Bisection to neighbouring reals keeps
// the root as exact as the closed form itself; a couple of hundred
// evaluations at most.

#include <cmath>
#include <optional>

#include "ExactFlight.h"

namespace detail {

// Relative mismatch above which the bracket closed on a jump of the range
// (the least flight over a raised contact surface) rather than on a root.
inline constexpr Real RangeRootTolerance = 1e-9L;
inline constexpr int MaxHalvings = 400;

inline bool FallsShort(const TExactFlight& flight, Real range)
{
    return flight.Outcome == TExactOutcome::Failed
        || (flight.Outcome == TExactOutcome::Flown && flight.Range < range);
}

// The flown end of the bracket nearer to the range, if it is near enough.
inline std::optional<Real> CloserRoot(
    Real low, const TExactFlight& atLow, Real high, const TExactFlight& atHigh, Real range)
{
    std::optional<Real> best;
    Real bestMiss = RangeRootTolerance * range;
    const auto consider = [&](Real speed, const TExactFlight& flight) {
        const Real miss = std::fabs(flight.Range - range);
        if (flight.Outcome == TExactOutcome::Flown && miss <= bestMiss) {
            best = speed;
            bestMiss = miss;
        }
    };
    consider(low, atLow);
    consider(high, atHigh);
    return best;
}

} // namespace detail

// fly(speed) gives the closed-form flight at that speed; speeds range over
// [0, top).
template <class TFly> std::optional<Real> SpeedReachingRange(const TFly& fly, Real top, Real range)
{
    if (!(range > 0) || !(top > 0))
        return std::nullopt;
    Real low = 0;
    Real high = top;
    for (int halving = 0; halving < detail::MaxHalvings; ++halving) {
        const Real middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        if (detail::FallsShort(fly(middle), range))
            low = middle;
        else
            high = middle;
    }
    return detail::CloserRoot(low, fly(low), high, fly(high), range);
}
