#include "BodyParameters.h"

#include <cmath>

#include "JournalLines.h"
#include "RunChecks.h"
#include "RunSteps.h"

using namespace RunSteps;

void DeriveBodyParameters(TFlight& flight, TRunSink& sink)
{
    const QString separator = SeparatorLine();

    flight.Mass = CheckedValue(
        sink, TField::Mass, TRunText::tr("Масса объекта"), 1e10L, 1e26L, flight.Mass);
    JournalValue(sink, TJournalText::tr("Масса объекта (кг.)"), flight.Mass);

    flight.Radius = CheckedValue(sink, TField::Radius, TRunText::tr("Средний радиус объекта"),
        20000.0L, 7000000.0L, flight.Radius);
    JournalValue(sink, TJournalText::tr("Средний радиус объекта (м.)"), flight.Radius);

    flight.FirstCosmicSpeed = std::sqrt((G * flight.Mass) / flight.Radius);
    JournalValue(
        sink, TJournalText::tr("Первая космическая скорость (м./сек.)"), flight.FirstCosmicSpeed);

    flight.SurfaceGravity = (G * flight.Mass) / (flight.Radius * flight.Radius);
    JournalValue(sink, TJournalText::tr("Ускорение свободного падения на поверхности (м./сек.^2)"),
        flight.SurfaceGravity);

    flight.Tolerance = CheckedValue(
        sink, TField::Tolerance, TRunText::tr("Толерантность"), 0.002L, 0.1L, flight.Tolerance);
    JournalValue(sink, TJournalText::tr("Толерантность для выбора длительности участка (%)"),
        flight.Tolerance);

    flight.StepTime
        = (std::fabs(flight.Tolerance) * flight.Radius) / (flight.FirstCosmicSpeed * 200);
    JournalValue(sink, TJournalText::tr("Длительность участка (сек.)"), flight.StepTime);

    sink.Journal(separator);
}
