#include "RunSteps.h"

#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "RunChecks.h"

namespace RunSteps {

void JournalValue(TRunSink& sink, const QString& caption, Real value)
{
    sink.Journal(ValueLine(caption, value));
}

void JournalHeader(TRunSink& sink, const QString& name)
{
    const QString separator = SeparatorLine();
    sink.Journal(QString());
    sink.Journal(separator);
    sink.Journal(name);
    sink.Journal(separator);
}

bool ReadField(const TRunFields& fields, TField field, Real& value, TRunSink& sink)
{
    Real number = 0;
    const bool isNumber = TextToNumber(fields.Text(field), number);
    if (isNumber)
        value = number;
    sink.FieldRead(field, isNumber);
    return isNumber;
}

bool ReadInputFields(
    const TRunFields& fields, TField requestField, Real& request, TFlight& flight, TRunSink& sink)
{
    return ReadField(fields, TField::Mass, flight.Mass, sink)
        && ReadField(fields, TField::Radius, flight.Radius, sink)
        && ReadField(fields, TField::Tolerance, flight.Tolerance, sink)
        && ReadField(fields, requestField, request, sink)
        && ReadField(fields, TField::Angle, flight.LaunchAngle, sink)
        && ReadField(fields, TField::ContactHeight, flight.ContactHeight, sink);
}

Real CheckedValue(
    TRunSink& sink, TField field, const QString& caption, Real low, Real high, Real value)
{
    const TRangeCheck check = CheckRange(low, high, value);
    if (check.Outside)
        sink.Corrected(field, RangeMessage(caption, check.Shown), check.Shown);
    return check.Value;
}

void CheckContactHeight(TFlight& flight, TRunSink& sink)
{
    const Real bound = ContactHeightBound(flight);
    flight.ContactHeight = CheckedValue(sink, TField::ContactHeight,
        TRunText::tr("Высота контакта"), -bound, bound, flight.ContactHeight);
    JournalValue(sink, TJournalText::tr("Запрошенная высота контакта (м.)"), flight.ContactHeight);
}

TRunReport CancelledReport(const TFlight& flight)
{
    TRunReport report;
    report.Outcome = TRunOutcome::Cancelled;
    report.Lines = QStringList { SeparatorLine(), Shown(CancelledText) };
    report.ClearChart = true;
    report.Flight = flight;
    report.Journalled = flight;
    return report;
}

std::shared_ptr<TTrace> TracedRepeat(TFlight& flight, bool withTrace, TRunControl& control)
{
    flight.StepsPerTracePoint = TraceEveryFor(flight.StepCount);
    if (!withTrace)
        return nullptr;
    auto trace = std::make_shared<TTrace>();
    IntegrateFlight(flight, &control, trace.get());
    return trace;
}

} // namespace RunSteps
