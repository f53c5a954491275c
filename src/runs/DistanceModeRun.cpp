#include "DistanceModeRun.h"

#include <cmath>

#include "BodyParameters.h"
#include "JournalLines.h"
#include "LaunchSpeedSearch.h"
#include "LocaleNumbers.h"
#include "RunChecks.h"
#include "RunSteps.h"

using namespace RunSteps;

bool PrepareDistanceRun(const TRunFields& fields, TFlight& flight, TRunSink& sink)
{
    JournalHeader(sink, fields.Name);
    if (!ReadInputFields(fields, TField::RequestedRange, flight.RequestedRange, flight, sink))
        return false;
    flight.Name = fields.Name.toStdString();

    DeriveBodyParameters(flight, sink);

    CheckContactHeight(flight, sink);
    flight.LaunchAngle = CheckedValue(
        sink, TField::Angle, TRunText::tr("Начальный угол пуска"), 1, 89.99L, flight.LaunchAngle);
    JournalValue(sink, TJournalText::tr("Начальный угол пуска (град.)"), flight.LaunchAngle);
    flight.LaunchAngle = Radians(flight.LaunchAngle);
    flight.RequestedRange = CheckedValue(sink, TField::RequestedRange,
        TRunText::tr("Запрошенная дальность"), 1, flight.Radius, flight.RequestedRange);
    JournalValue(sink, TJournalText::tr("Запрошенная дальность пуска (м.)"), flight.RequestedRange);
    sink.Journal(SeparatorLine());
    return true;
}

namespace {

bool Found(const TDistanceComputation& computation)
{
    return computation.Found > 0 && !computation.Searched.SearchGaveUp;
}

} // namespace

TDistanceComputation ComputeDistanceRun(TFlight flight, bool withTrace, TRunControl& control)
{
    TDistanceComputation computation;
    computation.Found = FindLaunchSpeed(flight, &control);
    computation.Searched = flight;
    if (!control.StopRequested() && Found(computation)) {
        flight.LaunchSpeed = computation.Found;
        flight.SpeedX = std::cos(flight.LaunchAngle) * computation.Found;
        flight.SpeedY = std::sin(flight.LaunchAngle) * computation.Found;
        // The record carries the range that was asked for, which the speed
        // found reaches within the search's tolerance: the chart captions it.
        flight.Range = flight.RequestedRange;
        computation.Trace = TracedRepeat(flight, withTrace, control);
    }
    computation.Cancelled = control.StopRequested();
    computation.Flight = flight;
    return computation;
}

namespace {

void ReportResults(const TDistanceComputation& computation, TRunReport& report)
{
    const TFlight& searched = computation.Searched;
    const TFlight& flight = computation.Flight;
    const Real found = computation.Found;
    const Real finalDegrees = Degrees(searched.LaunchAngle);
    QStringList& lines = report.Lines;
    lines << ValueLine(TJournalText::tr("Расчетный угол пуска (град.)"), finalDegrees);
    const QString foundText = NumberText(found);
    report.FieldTexts = { { TField::Angle, NumberText(finalDegrees) },
        { TField::SpeedResult, foundText }, { TField::RequestedSpeed, foundText } };
    lines << ValueLine(TJournalText::tr("Полная расчетная скорость пуска (м./сек.)"), found);
    lines << ValueLine(
        TJournalText::tr("Расчетная дальность пуска (м.)"), searched.FlightTime * searched.SpeedX);
    lines << ValueLine(TJournalText::tr("Полное время полета (сек.)"), searched.FlightTime);
    lines << SeparatorLine();
    lines << TJournalText::tr("ДОПОЛНИТЕЛЬНО: ");
    lines << ValueLine(
        TJournalText::tr("Максимальная высота траектории (м.)"), searched.ApexHeight);
    lines << ValueLine(
        TJournalText::tr("Расчетная горизонтальная скорость пуска (м./сек.)"), flight.SpeedX);
    lines << ValueLine(
        TJournalText::tr("Расчетная вертикальная скорость пуска (м./сек.)"), flight.SpeedY);
    // The search accepts a range within 0.0001 m: in percent of the request.
    lines << ValueLine(TJournalText::tr("Относительная ошибка (%)"), 0.01L / flight.RequestedRange);
}

} // namespace

TRunReport ReportDistanceRun(const TDistanceComputation& computation)
{
    if (computation.Cancelled)
        return CancelledReport(computation.Flight);

    TRunReport report;
    report.Flight = computation.Flight;
    report.Journalled = computation.Searched;
    if (computation.Searched.SearchGaveUp) {
        report.Outcome = TRunOutcome::Failed;
        report.ClearChart = true;
        report.ShowAdvice = true;
        return report;
    }
    report.Lines << Shown(SuccessText);
    if (!Found(computation)) {
        report.Outcome = TRunOutcome::Failed;
        return report;
    }
    report.Outcome = TRunOutcome::Flown;
    ReportResults(computation, report);
    report.Trace = computation.Trace;
    return report;
}

bool RunDistanceModeWith(const TRunFields& fields, TFlight& flight, TRunSink& sink, bool withTrace,
    TRunControl& control, TRunReport& report)
{
    if (!PrepareDistanceRun(fields, flight, sink))
        return false;
    report = ReportDistanceRun(ComputeDistanceRun(flight, withTrace, control));
    flight = report.Flight;
    return true;
}
