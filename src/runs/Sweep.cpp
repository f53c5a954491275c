#include "Sweep.h"

#include <algorithm>
#include <cmath>

#include "ExactComparison.h"
#include "LocaleNumbers.h"
#include "NumberText.h"
#include "PoolMapping.h"
#include "SpeedModeRun.h"

namespace {

// The value as its 15-digit number text reads back: what a run of that
// text flies.
Real AsTyped(Real value)
{
    Real typed = 0;
    TextToFloat(FloatToText(value, "."), ".", typed);
    return typed;
}

TRunFields FieldsAt(const TSweepRequest& request, Real value)
{
    TRunFields fields = request.Fields;
    (request.Over == TSweepOver::Angle ? fields.Angle : fields.RequestedSpeed) = NumberText(value);
    return fields;
}

TComparisonBody BodyAt(const TSweepRequest& request, Real value)
{
    const TRunFields fields = FieldsAt(request, value);
    return { CatalogueBodyOf(fields), fields };
}

// The greatest of a unimodal function on [low, high], by golden sections
// down to the resolution of the reals.
template <typename TFunction> Real GoldenSectionMaximum(TFunction f, Real low, Real high)
{
    const Real ratio = (std::sqrt(5.0L) - 1) / 2;
    Real left = high - ratio * (high - low);
    Real right = low + ratio * (high - low);
    Real fLeft = f(left);
    Real fRight = f(right);
    for (int round = 0; round < 200 && high - low > 1e-13L * std::fabs(high); ++round) {
        if (fLeft < fRight) {
            low = left;
            left = right;
            fLeft = fRight;
            right = low + ratio * (high - low);
            fRight = f(right);
        } else {
            high = right;
            right = left;
            fRight = fLeft;
            left = high - ratio * (high - low);
            fLeft = f(left);
        }
    }
    return (low + high) / 2;
}

// The grid's best point by range (the flown ones only), or -1.
template <typename TRange> int BestIndex(const std::vector<TComparisonRow>& points, TRange range)
{
    int best = -1;
    for (int index = 0; index < static_cast<int>(points.size()); ++index) {
        const std::optional<Real> value = range(points[index]);
        if (value && (best < 0 || *value > *range(points[best])))
            best = index;
    }
    return best;
}

std::optional<Real> ModelRange(const TComparisonRow& row)
{
    return row.Flown() ? std::optional(row.Flight.Range) : std::nullopt;
}

std::optional<Real> RoundBodyRange(const TComparisonRow& row)
{
    return row.FieldsRead && row.RoundBody.Outcome == TExactOutcome::Flown
        ? std::optional(row.RoundBody.Range)
        : std::nullopt;
}

// The golden-section search on a closed form between the grid's
// neighbours of its best point.
template <typename TFly> Real SearchAroundGrid(const TSweep& sweep, int best, TFly fly)
{
    const TSweepRequest& request = sweep.Request;
    const int last = request.Points - 1;
    const Real low = SweepValue(request, std::max(best - 1, 0));
    const Real high = SweepValue(request, std::min(best + 1, last));
    const auto range = [&fly](Real degrees) {
        const TExactFlight flight = fly(degrees);
        return flight.Outcome == TExactOutcome::Flown ? flight.Range : Real(0);
    };
    return AsTyped(GoldenSectionMaximum(range, std::min(low, high), std::max(low, high)));
}

void FindBestAngles(TSweep& sweep, TRunControl& control)
{
    const int bestModel = BestIndex(sweep.Points, ModelRange);
    const int bestRoundBody = BestIndex(sweep.Points, RoundBodyRange);
    const int any = bestModel >= 0 ? bestModel : bestRoundBody;
    if (any < 0)
        return;
    const TFlight& flight = sweep.Points[any].Flight;
    const auto launchAt = [&flight](Real degrees) {
        return TExactLaunch { flight.Mass, flight.Radius, flight.LaunchSpeed, Radians(degrees),
            flight.ContactHeight };
    };
    if (bestModel >= 0) {
        const Real angle = SearchAroundGrid(
            sweep, bestModel, [&](Real degrees) { return ExactModelFlight(launchAt(degrees)); });
        // The range of the speed-mode run at that angle, as the journal would give it.
        const TComparisonRow row = ComputeComparisonRow(BodyAt(sweep.Request, angle), control);
        if (row.Flown())
            sweep.BestModel = { true, angle, row.Flight.Range };
    }
    if (bestRoundBody >= 0) {
        const Real angle = SearchAroundGrid(
            sweep, bestRoundBody, [&](Real degrees) { return RoundBodyFlight(launchAt(degrees)); });
        const TExactFlight best = RoundBodyFlight(launchAt(angle));
        if (best.Outcome == TExactOutcome::Flown)
            sweep.BestRoundBody = { true, angle, best.Range };
    }
}

TSweepPath PathAt(const TSweepRequest& request, Real value, TRunControl& control)
{
    TSweepPath path;
    path.Value = value;
    TSilentSink sink;
    TFlight flight;
    if (!PrepareSpeedRun(FieldsAt(request, value), flight, sink))
        return path;
    const TSpeedComputation computation = ComputeSpeedRun(flight, true, control);
    path.Flown = !computation.Cancelled && !computation.Escapes && Landed(computation.Flight)
        && computation.Trace != nullptr;
    if (path.Flown)
        path.Points = ModelPath(*computation.Trace, computation.Flight.SpeedX);
    return path;
}

// The family's paths on the pool, as the points are, or one after another;
// every path the same either way. Each is flown twice (its results, then
// its trace), longer than most points: one after another they would take
// longer than all the points on the pool.
std::vector<TSweepPath> ComputeFamily(
    const TSweepRequest& request, TRunControl& control, TTableExecution execution)
{
    const auto pathAt
        = [&request, &control](Real value) { return PathAt(request, value, control); };
    return MapInOrder(FamilyValues(request), pathAt, execution);
}

QStringList CsvCells(const TComparisonRow& row)
{
    QStringList cells;
    const TFlight& flight = row.Flight;
    if (row.FieldsRead)
        cells << PointNumberText(Degrees(flight.LaunchAngle))
              << PointNumberText(flight.LaunchSpeed);
    else
        cells << QString() << QString();
    if (row.Flown())
        cells << PointNumberText(flight.Range) << PointNumberText(flight.FlightTime)
              << PointNumberText(flight.ApexHeight) << QString::number(flight.StepCount);
    else
        cells << QStringList(4, QString());
    cells << OutcomeKey(row.Outcome);
    const TExactFlight& sphere = row.RoundBody;
    const bool solved = row.FieldsRead && row.Outcome != TRunOutcome::Cancelled;
    const bool flown = solved && sphere.Outcome == TExactOutcome::Flown;
    const bool apex = flown || (solved && sphere.Outcome != TExactOutcome::Escapes);
    cells << (flown ? PointNumberText(sphere.Range) : QString())
          << (flown ? PointNumberText(sphere.FlightTime) : QString())
          << (apex ? PointNumberText(sphere.ApexHeight) : QString())
          << (solved ? ExactOutcomeKey(sphere.Outcome) : QString());
    return cells;
}

QString BestLine(const char* curve, const TBestAngle& best)
{
    if (!best.Found)
        return QString();
    return QStringLiteral("best %1: angle_deg=%2 range_m=%3\n")
        .arg(QString::fromLatin1(curve), PointNumberText(best.Angle), PointNumberText(best.Range));
}

} // namespace

std::optional<TSweepRequest> DefaultSweep(const TRunFields& fields, TSweepOver over)
{
    TSilentSink sink;
    TFlight flight;
    if (!PrepareSpeedRun(fields, flight, sink))
        return std::nullopt;
    TSweepRequest request;
    request.Fields = fields;
    request.Over = over;
    if (over == TSweepOver::Speed) {
        request.From = 1;
        request.To = 0.9L * flight.FirstCosmicSpeed;
        request.Points = 100;
    }
    return request;
}

Real SweepValue(const TSweepRequest& request, int index)
{
    if (request.Points <= 1 || index <= 0)
        return AsTyped(request.From);
    if (index >= request.Points - 1)
        return AsTyped(request.To);
    return AsTyped(request.From + ((request.To - request.From) * index) / (request.Points - 1));
}

std::vector<Real> FamilyValues(const TSweepRequest& request)
{
    if (request.Over == TSweepOver::Angle)
        return { 15, 30, 45, 60, 75 };
    const Real top = std::max(request.From, request.To);
    return { AsTyped(top / 5), AsTyped(2 * top / 5), AsTyped(3 * top / 5), AsTyped(4 * top / 5),
        AsTyped(top) };
}

TSweep ComputeSweep(const TSweepRequest& request, TRunControl& control, TTableExecution execution,
    std::atomic<int>* finishedPoints)
{
    TSweep sweep;
    sweep.Request = request;
    std::vector<TComparisonBody> bodies;
    for (int index = 0; index < request.Points; ++index)
        bodies.push_back(BodyAt(request, SweepValue(request, index)));
    sweep.Points = ComputeComparisonTable(bodies, control, execution, finishedPoints);
    sweep.FieldsRead = !sweep.Points.empty() && sweep.Points.front().FieldsRead;
    if (sweep.FieldsRead && !control.StopRequested()) {
        if (request.Over == TSweepOver::Angle)
            FindBestAngles(sweep, control);
        sweep.Family = ComputeFamily(request, control, execution);
    }
    sweep.Cancelled = control.StopRequested() || TableCancelled(sweep.Points);
    return sweep;
}

QString SweepCsv(const TSweep& sweep)
{
    QString text = SweepCsvHeader.join(u',') + u'\n';
    for (const TComparisonRow& row : sweep.Points)
        text += CsvCells(row).join(u',') + u'\n';
    return text;
}

QString BestAngleLines(const TSweep& sweep)
{
    return BestLine("model", sweep.BestModel) + BestLine("sphere", sweep.BestRoundBody);
}

bool AnyPointFlown(const TSweep& sweep)
{
    return std::any_of(sweep.Points.begin(), sweep.Points.end(),
        [](const TComparisonRow& row) { return row.Flown(); });
}
