#include "SpeedModeRun.h"

#include <cmath>

#include "BodyParameters.h"
#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "RunChecks.h"
#include "RunSteps.h"

using namespace RunSteps;

bool PrepareSpeedRun(const TRunFields& fields, TFlight& flight, TRunSink& sink)
{
    JournalHeader(sink, fields.Name);
    if (!ReadInputFields(fields, TField::RequestedSpeed, flight.LaunchSpeed, flight, sink))
        return false;
    flight.Name = fields.Name.toStdString();

    DeriveBodyParameters(flight, sink);

    CheckContactHeight(flight, sink);
    flight.LaunchAngle = CheckedValue(
        sink, TField::Angle, TRunText::tr("Угол пуска"), 1, 89.99L, flight.LaunchAngle);
    JournalValue(sink, TJournalText::tr("Запрошенный угол пуска (град.)"), flight.LaunchAngle);
    flight.LaunchAngle = Radians(flight.LaunchAngle);
    flight.LaunchSpeed = CheckedValue(sink, TField::RequestedSpeed, TRunText::tr("Скорость пуска"),
        1, 0.9L * flight.FirstCosmicSpeed, flight.LaunchSpeed);
    JournalValue(
        sink, TJournalText::tr("Запрошенная скорость пуска (м./сек.)"), flight.LaunchSpeed);

    sink.Journal(SeparatorLine());
    sink.Journal(TJournalText::tr("РАСЧЕТНЫЕ ПАРАМЕТРЫ:"));
    flight.SpeedX = std::cos(flight.LaunchAngle) * flight.LaunchSpeed;
    JournalValue(
        sink, TJournalText::tr("Значение горизонтальной скорости пуска (м./сек.)"), flight.SpeedX);
    flight.SpeedY = std::sin(flight.LaunchAngle) * flight.LaunchSpeed;
    JournalValue(
        sink, TJournalText::tr("Значение вертикальной скорости пуска (м./сек.)"), flight.SpeedY);
    return true;
}

TSpeedComputation ComputeSpeedRun(TFlight flight, bool withTrace, TRunControl& control)
{
    TSpeedComputation computation;
    // Such a flight would never come down: the engine fails it at once.
    computation.Escapes = flight.SpeedY >= EscapeSpeed(flight);
    IntegrateFlight(flight, &control);
    if (Landed(flight)) {
        flight.Range = flight.FlightTime * flight.SpeedX;
        flight.ContactSpeed = std::sqrt(
            flight.SpeedX * flight.SpeedX + flight.ContactSpeedY * flight.ContactSpeedY);
        computation.Trace = TracedRepeat(flight, withTrace, control);
    }
    computation.Cancelled = control.StopRequested();
    computation.Flight = flight;
    return computation;
}

namespace {

void ReportResults(const TFlight& flight, TRunReport& report)
{
    QStringList& lines = report.Lines;
    lines << Shown(SuccessText);
    lines << ValueLine(TJournalText::tr("Полное время полета (сек.)"), flight.FlightTime);
    report.FieldTexts.push_back({ TField::RangeResult, NumberText(flight.Range) });
    lines << ValueLine(TJournalText::tr("Дальность пуска по горизонтали (м.)"), flight.Range);
    lines << ValueLine(TJournalText::tr("Максимальная высота траектории (м.)"), flight.ApexHeight);
    lines << ValueLine(
        TJournalText::tr("Полная скорость контакта с поверхностью (м./сек.)"), flight.ContactSpeed);
    lines << ValueLine(
        TJournalText::tr("Горизонтальная скорость контакта (м./сек.)"), std::fabs(flight.SpeedX));
    lines << ValueLine(TJournalText::tr("Вертикальная скорость контакта (м./сек.)"),
        std::fabs(flight.ContactSpeedY));
    // With launch and contact at one level the two speeds are equal in an
    // exact solution: their difference estimates the integration error.
    if (flight.ContactHeight == 0)
        lines << ValueLine(TJournalText::tr("Оценка относительной ошибки по скорости (%)"),
            ((flight.ContactSpeed - flight.LaunchSpeed) * 100) / flight.LaunchSpeed);
    lines << TJournalText::tr("Число участков на траектории = ")
            + QString::number(flight.StepCount);
}

} // namespace

TRunReport ReportSpeedRun(const TSpeedComputation& computation)
{
    if (computation.Cancelled)
        return CancelledReport(computation.Flight);

    TRunReport report;
    report.Flight = computation.Flight;
    report.Journalled = computation.Flight;
    if (computation.Escapes) {
        report.Outcome = TRunOutcome::Escapes;
        report.Lines << ValueLine(TJournalText::tr("Вторая космическая скорость (м./сек.)"),
            EscapeSpeed(computation.Flight));
        report.Lines << TJournalText::tr(
            "СТОП: ВЕРТИКАЛЬНАЯ СКОРОСТЬ НЕ НИЖЕ ВТОРОЙ КОСМИЧЕСКОЙ, ТЕЛО НЕ ВЕРНЕТСЯ!");
    }
    report.Lines << SeparatorLine();
    if (!Landed(computation.Flight)) {
        if (!computation.Escapes)
            report.Outcome = TRunOutcome::Failed;
        report.ClearChart = true;
        report.ShowAdvice = true;
        return report;
    }
    report.Outcome = TRunOutcome::Flown;
    ReportResults(computation.Flight, report);
    report.Trace = computation.Trace;
    return report;
}

bool RunSpeedModeWith(const TRunFields& fields, TFlight& flight, TRunSink& sink, bool withTrace,
    TRunControl& control, TRunReport& report)
{
    if (!PrepareSpeedRun(fields, flight, sink))
        return false;
    report = ReportSpeedRun(ComputeSpeedRun(flight, withTrace, control));
    flight = report.Flight;
    return true;
}
