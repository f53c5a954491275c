#include "RotatingExtremes.h"

#include <limits>

#include "Constants.h"

namespace {

constexpr Real NoValue = -std::numeric_limits<Real>::infinity();

TSpinningFlight FlightAtAngle(TExactLaunch launch, const TLaunchSite& site, Real degrees)
{
    launch.Angle = Radians(degrees);
    return SpinningBodyFlight(SpinningLaunchOf(launch, site));
}

TSpinningFlight FlightAtAzimuth(const TExactLaunch& launch, TLaunchSite site, Real degrees)
{
    site.AzimuthDegrees = degrees;
    return SpinningBodyFlight(SpinningLaunchOf(launch, site));
}

// The range where the flight lands, times sign (-1: the least range is the
// greatest of this); no value elsewhere.
Real SignedRange(const TSpinningFlight& flight, Real sign)
{
    return flight.Outcome == TExactOutcome::Flown ? sign * flight.Range : NoValue;
}

TDirectionRange DirectionWithGreatest(
    const TExactLaunch& launch, const TLaunchSite& site, Real low, Real high, Real sign)
{
    const auto signedRange = [&launch, &site, sign](Real degrees) {
        return SignedRange(FlightAtAzimuth(launch, site, degrees), sign);
    };
    const Real azimuth = high - low >= 360 ? MaximumOnCircle(signedRange).Argument
                                           : FindMaximum(signedRange, low, high).Argument;
    const TSpinningFlight flight = FlightAtAzimuth(launch, site, azimuth);
    const bool flown = flight.Outcome == TExactOutcome::Flown;
    return { flown, azimuth, flown ? flight.Range : Real(0) };
}

} // namespace

TGreatestRange RotatingBestAngle(
    const TExactLaunch& launch, const TLaunchSite& site, Real lowDegrees, Real highDegrees)
{
    const auto range = [&launch, &site](Real degrees) {
        return SignedRange(FlightAtAngle(launch, site, degrees), 1);
    };
    const Real angle = FindMaximum(range, lowDegrees, highDegrees).Argument;
    const TSpinningFlight flight = FlightAtAngle(launch, site, angle);
    const bool flown = flight.Outcome == TExactOutcome::Flown;
    return { flown, angle, flown ? flight.Range : Real(0) };
}

TDirectionRange FarthestDirection(
    const TExactLaunch& launch, const TLaunchSite& site, Real lowDegrees, Real highDegrees)
{
    return DirectionWithGreatest(launch, site, lowDegrees, highDegrees, 1);
}

TDirectionRange NearestDirection(
    const TExactLaunch& launch, const TLaunchSite& site, Real lowDegrees, Real highDegrees)
{
    return DirectionWithGreatest(launch, site, lowDegrees, highDegrees, -1);
}
