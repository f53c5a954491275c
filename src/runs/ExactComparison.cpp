#include "ExactComparison.h"

#include <cmath>

#include "LocaleNumbers.h"
#include "SpeedForRange.h"

namespace {

bool HasApex(TExactOutcome outcome)
{
    return outcome == TExactOutcome::Flown || outcome == TExactOutcome::Failed
        || outcome == TExactOutcome::Orbits;
}

// A quantity of a closed form's flight (TExactFlight or TSpinningFlight).
template <typename TClosedFormFlight>
std::optional<Real> FlightValue(const TClosedFormFlight& flight, TExactQuantity quantity)
{
    if (quantity == TExactQuantity::ApexHeight || quantity == TExactQuantity::ApexTime) {
        if (!HasApex(flight.Outcome))
            return std::nullopt;
        return quantity == TExactQuantity::ApexHeight ? flight.ApexHeight : flight.ApexTime;
    }
    if (flight.Outcome != TExactOutcome::Flown)
        return std::nullopt;
    switch (quantity) {
    case TExactQuantity::Range:
        return flight.Range;
    case TExactQuantity::FlightTime:
        return flight.FlightTime;
    case TExactQuantity::ContactSpeed:
        return flight.ContactSpeed;
    case TExactQuantity::ContactAngle:
        return flight.ContactAngle;
    case TExactQuantity::CentralAngle:
        return flight.CentralAngle;
    default:
        return std::nullopt;
    }
}

// The launch speed whose flight over the turning body reaches the range at
// the launch's angle from the site, as RoundBodySpeedForRange finds it over
// the resting body. Every speed below the escape speed in space, in any
// direction of the ground's own velocity, lies below the escape speed plus
// the ground's speed.
std::optional<Real> RotatingSpeedFor(
    const TExactLaunch& launch, const TLaunchSite& site, Real range)
{
    const auto flyRotating = [&launch, &site](Real speed) {
        TExactLaunch atSpeed = launch;
        atSpeed.Speed = speed;
        return SpinningBodyFlight(SpinningLaunchOf(atSpeed, site));
    };
    const auto fly = [&flyRotating](Real speed) {
        const TSpinningFlight rotating = flyRotating(speed);
        TExactFlight flight;
        flight.Outcome = rotating.Outcome;
        flight.Range = rotating.Range;
        return flight;
    };
    const Real groundSpeed = std::fabs(flyRotating(launch.Speed).SurfaceSpeed);
    return SpeedReachingRange(fly, EscapeSpeed(launch.Mass, launch.Radius) + groundSpeed, range);
}

QString CsvNumber(std::optional<Real> value) { return value ? PointNumberText(*value) : QString(); }

QString CsvSteps(std::optional<Real> value)
{
    return value ? QString::number(static_cast<long long>(*value)) : QString();
}

struct TCsvRow {
    const char* Key;
    TExactQuantity Quantity;
};

const TCsvRow CsvRows[] = {
    { "range_m", TExactQuantity::Range },
    { "flight_time_s", TExactQuantity::FlightTime },
    { "apex_height_m", TExactQuantity::ApexHeight },
    { "apex_time_s", TExactQuantity::ApexTime },
    { "contact_speed_ms", TExactQuantity::ContactSpeed },
    { "contact_angle_deg", TExactQuantity::ContactAngle },
    { "central_angle_deg", TExactQuantity::CentralAngle },
    { "steps", TExactQuantity::Steps },
};

// The turning body's own rows, after the others.
const TCsvRow RotatingCsvRows[] = {
    { "cross_range_m", TExactQuantity::CrossRange },
    { "surface_speed_ms", TExactQuantity::SurfaceSpeed },
    { "rotation_period_h", TExactQuantity::RotationPeriod },
};

QString Line(const QString& key, const QString& model, const QString& exact, const QString& sphere,
    const QString& rotating)
{
    return QStringList { key, model, exact, sphere, rotating }.join(u',') + u'\n';
}

} // namespace

TExactComparison CompareWithExact(const TRunReport& report, TRunMode mode, const TLaunchSite& site)
{
    TExactComparison comparison;
    comparison.Mode = mode;
    comparison.Outcome = report.Outcome;
    comparison.Journalled = report.Journalled;
    comparison.Launch = LaunchOf(report, mode);
    comparison.Site = site;
    comparison.Solved = mode == TRunMode::Speed || RunFlown(comparison);
    if (comparison.Solved) {
        comparison.Model = ExactModelFlight(comparison.Launch);
        comparison.RoundBody = RoundBodyFlight(comparison.Launch);
        comparison.Rotating = SpinningBodyFlight(SpinningLaunchOf(comparison.Launch, site));
        comparison.PredictedSteps = PredictedStepCount(comparison.Launch, report.Flight.StepTime);
    }
    if (comparison.Solved && comparison.RoundBody.Outcome == TExactOutcome::Flown)
        comparison.Hop = CheapestHop(
            comparison.Launch.Mass, comparison.Launch.Radius, comparison.RoundBody.Range);
    if (mode == TRunMode::Distance) {
        const TExactLaunch& launch = comparison.Launch;
        comparison.RequestedRange = report.Journalled.RequestedRange;
        comparison.FoundSpeed = launch.Speed;
        comparison.FoundAngle = Degrees(launch.Angle);
        comparison.ModelSpeedForRange = ExactModelSpeedForRange(launch.Mass, launch.Radius,
            launch.Angle, launch.ContactHeight, comparison.RequestedRange);
        comparison.RoundBodySpeedForRange = RoundBodySpeedForRange(launch.Mass, launch.Radius,
            launch.Angle, launch.ContactHeight, comparison.RequestedRange);
        comparison.RotatingSpeedForRange
            = RotatingSpeedFor(launch, site, comparison.RequestedRange);
    }
    return comparison;
}

std::optional<Real> JournalledValue(const TExactComparison& comparison, TExactQuantity quantity)
{
    if (!RunFlown(comparison))
        return std::nullopt;
    const TFlight& flight = comparison.Journalled;
    switch (quantity) {
    case TExactQuantity::Range:
        return flight.FlightTime * flight.SpeedX;
    case TExactQuantity::FlightTime:
        return flight.FlightTime;
    case TExactQuantity::ApexHeight:
        return flight.ApexHeight;
    case TExactQuantity::ApexTime:
        return flight.ApexTime;
    case TExactQuantity::ContactSpeed:
        return std::sqrt(
            flight.SpeedX * flight.SpeedX + flight.ContactSpeedY * flight.ContactSpeedY);
    case TExactQuantity::ContactAngle:
        return Degrees(std::atan2(std::fabs(flight.ContactSpeedY), std::fabs(flight.SpeedX)));
    case TExactQuantity::CentralAngle:
    case TExactQuantity::CrossRange:
    case TExactQuantity::SurfaceSpeed:
    case TExactQuantity::RotationPeriod:
        return std::nullopt;
    case TExactQuantity::Steps:
        return static_cast<Real>(flight.StepCount);
    }
    return std::nullopt;
}

std::optional<Real> ModelValue(const TExactComparison& comparison, TExactQuantity quantity)
{
    if (!comparison.Solved || quantity == TExactQuantity::CentralAngle)
        return std::nullopt;
    if (quantity == TExactQuantity::Steps) {
        if (comparison.PredictedSteps <= 0 || comparison.PredictedSteps == NeverEndingSteps)
            return std::nullopt;
        return static_cast<Real>(comparison.PredictedSteps);
    }
    return FlightValue(comparison.Model, quantity);
}

std::optional<Real> RoundBodyValue(const TExactComparison& comparison, TExactQuantity quantity)
{
    if (!comparison.Solved || quantity == TExactQuantity::Steps)
        return std::nullopt;
    return FlightValue(comparison.RoundBody, quantity);
}

std::optional<Real> RotatingValue(const TExactComparison& comparison, TExactQuantity quantity)
{
    if (!comparison.Solved)
        return std::nullopt;
    const TSpinningFlight& rotating = comparison.Rotating;
    switch (quantity) {
    case TExactQuantity::CrossRange:
        return rotating.Outcome == TExactOutcome::Flown ? std::optional(rotating.CrossRange)
                                                        : std::nullopt;
    case TExactQuantity::SurfaceSpeed:
        return rotating.SurfaceSpeed;
    case TExactQuantity::RotationPeriod:
        return comparison.Site.RotationPeriodHours;
    default:
        return FlightValue(rotating, quantity);
    }
}

std::optional<Real> PercentOf(std::optional<Real> exact, std::optional<Real> journalled)
{
    if (!exact || !journalled || *journalled == 0)
        return std::nullopt;
    return ((*exact - *journalled) / *journalled) * 100;
}

QString ExactOutcomeKey(TExactOutcome outcome)
{
    switch (outcome) {
    case TExactOutcome::Flown:
        return QStringLiteral("flown");
    case TExactOutcome::Failed:
        return QStringLiteral("failed");
    case TExactOutcome::Escapes:
        return QStringLiteral("escapes");
    case TExactOutcome::Orbits:
        return QStringLiteral("orbits");
    case TExactOutcome::SpinsTooFast:
        return QStringLiteral("spins_too_fast");
    }
    return QString();
}

QString ExactCsv(const TExactComparison& comparison)
{
    QString text = ExactCsvHeader.join(u',') + u'\n';
    for (const TCsvRow& row : CsvRows) {
        const auto format = row.Quantity == TExactQuantity::Steps ? CsvSteps : CsvNumber;
        text
            += Line(QString::fromLatin1(row.Key), format(JournalledValue(comparison, row.Quantity)),
                format(ModelValue(comparison, row.Quantity)),
                format(RoundBodyValue(comparison, row.Quantity)),
                format(RotatingValue(comparison, row.Quantity)));
    }
    const auto solvedKey = [&comparison](TExactOutcome outcome) {
        return comparison.Solved ? ExactOutcomeKey(outcome) : QString();
    };
    text += Line(QStringLiteral("outcome"), OutcomeKey(comparison.Outcome),
        solvedKey(comparison.Model.Outcome), solvedKey(comparison.RoundBody.Outcome),
        solvedKey(comparison.Rotating.Outcome));
    const TCheapestHop& hop = comparison.Hop;
    const auto hopValue
        = [&hop](Real value) { return hop.Exists ? std::optional(value) : std::nullopt; };
    text += Line(QStringLiteral("hop_angle_deg"), {}, {}, CsvNumber(hopValue(hop.Angle)), {});
    text += Line(QStringLiteral("hop_speed_ms"), {}, {}, CsvNumber(hopValue(hop.Speed)), {});
    if (comparison.Mode == TRunMode::Distance) {
        const bool found = RunFlown(comparison);
        const auto foundValue
            = [found](Real value) { return found ? std::optional(value) : std::nullopt; };
        text += Line(QStringLiteral("speed_ms"), CsvNumber(foundValue(comparison.FoundSpeed)),
            CsvNumber(comparison.ModelSpeedForRange), CsvNumber(comparison.RoundBodySpeedForRange),
            CsvNumber(comparison.RotatingSpeedForRange));
        const QString angle = CsvNumber(comparison.FoundAngle);
        text += Line(QStringLiteral("angle_deg"), found ? angle : QString(), angle, angle, angle);
    }
    for (const TCsvRow& row : RotatingCsvRows)
        text += Line(QString::fromLatin1(row.Key), {}, {}, {},
            CsvNumber(RotatingValue(comparison, row.Quantity)));
    return text;
}

std::vector<QPointF> RoundBodyPath(const TExactComparison& comparison, int count)
{
    const TExactLaunch& launch = comparison.Launch;
    if (!comparison.Solved || comparison.RoundBody.Outcome != TExactOutcome::Flown || count < 2)
        return {};
    // The conic r = p / (1 + e cos(f0 + phi)) through the launch point, with
    // phi the central angle from the launch: e cos f0 and e sin f0 from the
    // launch's speed and angle.
    const Real mu = G * launch.Mass;
    const Real k = launch.Radius * launch.Speed * launch.Speed / mu;
    const Real cosAngle = std::cos(launch.Angle);
    const Real sinAngle = std::sin(launch.Angle);
    const Real eCos = k * cosAngle * cosAngle - 1;
    const Real eSin = k * sinAngle * cosAngle;
    const Real p = launch.Radius * k * cosAngle * cosAngle;
    const Real end = Radians(comparison.RoundBody.CentralAngle);
    std::vector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Real phi = end * i / (count - 1);
        const Real r = p / (1 + eCos * std::cos(phi) - eSin * std::sin(phi));
        points.emplace_back(double(r * std::sin(phi)), double(r * std::cos(phi) - launch.Radius));
    }
    return points;
}

std::vector<QPointF> ModelPath(const TTrace& trace, Real speedX)
{
    std::vector<QPointF> points;
    for (const TTracePoint& point : trace)
        points.emplace_back(double(point.Time * speedX), double(point.Height));
    return points;
}
