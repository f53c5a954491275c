#pragma once

// A run beside the exact solutions of its launch: the same model in closed
// form (the integration's true error) and the flight over a round body of
// the same mass and radius (the model's own error), with the cheapest hop
// over the round body's range and, after a distance-mode run, the speeds
// that reach the requested range at the run's angle.
//
// Data flow: the run's report (the journalled flight and the found speed)
// → the launch both closed forms solve → the values per quantity for the
// page "Точное решение" and for `ballistics exact`, which show the same
// numbers.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ExactSolutions.h"
#include "Integration.h"
#include "RunReport.h"
#include "Trace.h"

// The quantities compared, in the order of the page and the CSV.
enum class TExactQuantity {
    Range,
    FlightTime,
    ApexHeight,
    ApexTime,
    ContactSpeed,
    ContactAngle,
    CentralAngle, // the round body's only
    Steps,
};

struct TExactComparison {
    TRunMode Mode = TRunMode::Speed;
    TRunOutcome Outcome = TRunOutcome::Failed; // the run's
    TFlight Journalled;                        // the flight the journal reports
    // False after a distance-mode run that found no speed: there is no
    // launch to solve, only the speeds for the range below.
    bool Solved = false;
    TExactLaunch Launch;          // the launch both closed forms solve
    TExactFlight Model;           // the same model, exactly
    TExactFlight RoundBody;       // the flight over the round body
    long long PredictedSteps = 0; // the model's count at the run's step
    TCheapestHop Hop;             // over the round body's range
    // Distance mode: the requested range, the run's speed and angle
    // (degrees), and the speeds that reach the range at that angle.
    Real RequestedRange = 0;
    Real FoundSpeed = 0;
    Real FoundAngle = 0;
    std::optional<Real> ModelSpeedForRange;
    std::optional<Real> RoundBodySpeedForRange;
};

// The comparison of a run's report; any thread.
TExactComparison CompareWithExact(const TRunReport& report, TRunMode mode);

// The run had numbers to compare: it was flown.
inline bool RunFlown(const TExactComparison& comparison)
{
    return comparison.Outcome == TRunOutcome::Flown;
}

// The value of a quantity as the run journalled it, in the same model
// exactly, and over the round body; none where a column has no value.
std::optional<Real> JournalledValue(const TExactComparison& comparison, TExactQuantity quantity);
std::optional<Real> ModelValue(const TExactComparison& comparison, TExactQuantity quantity);
std::optional<Real> RoundBodyValue(const TExactComparison& comparison, TExactQuantity quantity);

// (exact - journalled) / journalled * 100; none without both or for a
// journalled 0.
std::optional<Real> PercentOf(std::optional<Real> exact, std::optional<Real> journalled);

// The outcome as the CSV names it: flown, failed, escapes, orbits.
QString ExactOutcomeKey(TExactOutcome outcome);

// The columns of the CSV.
inline const QStringList ExactCsvHeader { "quantity", "model", "model_exact", "sphere" };

// UTF-8 CSV, the point as the separator, 15 significant digits, LF: one row
// per quantity (range_m … steps), outcome, the cheapest hop, and after a
// distance-mode run speed_ms and angle_deg.
QString ExactCsv(const TExactComparison& comparison);

// The paths for a picture, in metres in the launch point's frame (x along
// the launch level's tangent, y up; the body's centre at (0, -radius)): the
// round body's conic from the launch to the contact in count points, none
// unless it came down; the model's recorded points, x = time * speedX.
std::vector<QPointF> RoundBodyPath(const TExactComparison& comparison, int count = 200);
std::vector<QPointF> ModelPath(const TTrace& trace, Real speedX);
