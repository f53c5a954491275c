#include "LaunchSite.h"

#include <QCoreApplication>

#include "Constants.h"
#include "RunSteps.h"

using namespace RunSteps;

namespace {

constexpr Real LongestRotationPeriodHours = 1000000;
constexpr Real SecondsPerHour = 3600;

} // namespace

bool ReadLaunchSite(const TRunFields& fields, TLaunchSite& site, TRunSink& sink)
{
    if (!ReadField(fields, TField::RotationPeriod, site.RotationPeriodHours, sink)
        || !ReadField(fields, TField::Latitude, site.LatitudeDegrees, sink)
        || !ReadField(fields, TField::Azimuth, site.AzimuthDegrees, sink))
        return false;
    site.RotationPeriodHours = CheckedValue(sink, TField::RotationPeriod,
        QCoreApplication::translate("LaunchSite", "Период вращения тела"), 0,
        LongestRotationPeriodHours, site.RotationPeriodHours);
    site.LatitudeDegrees = CheckedValue(sink, TField::Latitude,
        QCoreApplication::translate("LaunchSite", "Широта точки пуска"), -90, 90,
        site.LatitudeDegrees);
    site.AzimuthDegrees = CheckedValue(sink, TField::Azimuth,
        QCoreApplication::translate("LaunchSite", "Азимут пуска"), 0, 360, site.AzimuthDegrees);
    return true;
}

TSpinningLaunch SpinningLaunchOf(const TExactLaunch& launch, const TLaunchSite& site)
{
    return { launch.Mass, launch.Radius, launch.Speed, launch.Angle, launch.ContactHeight,
        site.RotationPeriodHours * SecondsPerHour, Radians(site.LatitudeDegrees),
        Radians(site.AzimuthDegrees) };
}
