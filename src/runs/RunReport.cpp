#include "RunReport.h"

QString OutcomeKey(TRunOutcome outcome)
{
    switch (outcome) {
    case TRunOutcome::Flown:
        return QStringLiteral("flown");
    case TRunOutcome::Failed:
        return QStringLiteral("failed");
    case TRunOutcome::Escapes:
        return QStringLiteral("escapes");
    case TRunOutcome::Cancelled:
        break;
    }
    return QStringLiteral("cancelled");
}

TExactLaunch LaunchOf(const TRunReport& report, TRunMode mode)
{
    const TFlight& flight = report.Flight;
    TExactLaunch launch;
    launch.Mass = flight.Mass;
    launch.Radius = flight.Radius;
    launch.Speed = flight.LaunchSpeed;
    launch.Angle = mode == TRunMode::Distance ? report.Journalled.LaunchAngle : flight.LaunchAngle;
    launch.ContactHeight = flight.ContactHeight;
    return launch;
}
