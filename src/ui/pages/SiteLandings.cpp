#include "SiteLandings.h"

#include <algorithm>
#include <cmath>

#include "Constants.h"

namespace {

// A point at `range` metres along the surface from the launch in the
// bearing `bearing` (radians from north through east), on the map.
QPointF MapPoint(Real range, Real bearing)
{
    return QPointF(double(range * std::sin(bearing)), double(range * std::cos(bearing)));
}

// Components along the launch site's east, north and up.
struct TDirection {
    Real East = 0;
    Real North = 0;
    Real Up = 0;
};

// The direction turned by `angle` about the unit `axis` (Rodrigues).
TDirection Turned(const TDirection& v, const TDirection& axis, Real angle)
{
    const Real cosine = std::cos(angle);
    const Real sine = std::sin(angle);
    const Real along = axis.East * v.East + axis.North * v.North + axis.Up * v.Up;
    const TDirection across { axis.North * v.Up - axis.Up * v.North,
        axis.Up * v.East - axis.East * v.Up, axis.East * v.North - axis.North * v.East };
    const auto component = [&](Real vector, Real cross, Real onAxis) {
        return vector * cosine + cross * sine + onAxis * along * (1 - cosine);
    };
    return { component(v.East, across.East, axis.East),
        component(v.North, across.North, axis.North), component(v.Up, across.Up, axis.Up) };
}

// Whether the turning body's flight lands behind the launch point, against
// the throw: TSpinningFlight tells how far it lands and how far to the
// right, not on which side of the launch (a steep throw along the spin
// comes down behind it). The side follows from where it lands as the
// engine finds it: the conic in space from the launch's velocity plus the
// ground's, its contact point turned back by the body's turn during the
// flight.
bool LandsBehind(const TExactComparison& comparison)
{
    const TSpinningLaunch launch = SpinningLaunchOf(comparison.Launch, comparison.Site);
    const Real angularSpeed = (2 * Pi) / launch.RotationPeriod;
    const Real groundSpeed = angularSpeed * launch.Radius * std::cos(launch.Latitude);
    const Real alongSpeed = launch.Speed * std::cos(launch.Angle);
    const Real east = alongSpeed * std::sin(launch.Azimuth) + groundSpeed;
    const Real north = alongSpeed * std::cos(launch.Azimuth);
    const Real up = launch.Speed * std::sin(launch.Angle);
    const Real horizontal = std::hypot(east, north);
    const TExactFlight space = RoundBodyFlight({ launch.Mass, launch.Radius,
        std::hypot(horizontal, up), std::atan2(up, horizontal), launch.ContactHeight });
    if (space.Outcome != TExactOutcome::Flown || horizontal == 0)
        return false;
    const Real flown = space.Range / launch.Radius;
    const TDirection contact { std::sin(flown) * east / horizontal,
        std::sin(flown) * north / horizontal, std::cos(flown) };
    const TDirection axis { 0, std::cos(launch.Latitude), std::sin(launch.Latitude) };
    const TDirection landing = Turned(contact, axis, -angularSpeed * space.FlightTime);
    return landing.East * std::sin(launch.Azimuth) + landing.North * std::cos(launch.Azimuth) < 0;
}

// The turning body's landing point from its range and cross-range: the
// angle along the throw's great circle follows from the central angle and
// the angle off it (cos range = cos along * cos across), its side from
// LandsBehind.
QPointF RotatingLanding(const TExactComparison& comparison)
{
    const TSpinningFlight& rotating = comparison.Rotating;
    const Real radius = comparison.Launch.Radius;
    const Real central = rotating.Range / radius;
    const Real across = rotating.CrossRange / radius;
    Real along = std::acos(std::clamp(std::cos(central) / std::cos(across), Real(-1), Real(1)));
    if (LandsBehind(comparison))
        along = -along;
    const Real offThrow = std::atan2(std::sin(across), std::cos(across) * std::sin(along));
    return MapPoint(rotating.Range, Radians(comparison.Site.AzimuthDegrees) + offThrow);
}

} // namespace

TSiteLandings LandingsOf(const TExactComparison& comparison)
{
    TSiteLandings landings;
    landings.AzimuthDegrees = comparison.Site.AzimuthDegrees;
    landings.Turns = comparison.Site.RotationPeriodHours != 0;
    if (!comparison.Solved)
        return landings;
    landings.RoundBodyOutcome = comparison.RoundBody.Outcome;
    landings.RotatingOutcome = comparison.Rotating.Outcome;
    if (comparison.RoundBody.Outcome == TExactOutcome::Flown) {
        landings.RoundBodyRange = comparison.RoundBody.Range;
        landings.RoundBody
            = MapPoint(comparison.RoundBody.Range, Radians(comparison.Site.AzimuthDegrees));
    }
    if (comparison.Rotating.Outcome == TExactOutcome::Flown) {
        landings.RotatingRange = comparison.Rotating.Range;
        landings.CrossRange = comparison.Rotating.CrossRange;
        landings.Rotating = landings.Turns
            ? RotatingLanding(comparison)
            : MapPoint(comparison.Rotating.Range, Radians(comparison.Site.AzimuthDegrees));
    }
    return landings;
}
