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
        sink, TField::Mass, QStringLiteral("Масса объекта"), 1e10L, 1e26L, flight.Mass);
    JournalValue(sink, QStringLiteral("Масса объекта (кг.)"), flight.Mass);

    flight.Radius = CheckedValue(sink, TField::Radius, QStringLiteral("Средний радиус объекта"),
        20000.0L, 7000000.0L, flight.Radius);
    JournalValue(sink, QStringLiteral("Средний радиус объекта (м.)"), flight.Radius);

    flight.FirstCosmicSpeed = std::sqrt((G * flight.Mass) / flight.Radius);
    JournalValue(
        sink, QStringLiteral("Первая космическая скорость (м./сек.)"), flight.FirstCosmicSpeed);

    flight.SurfaceGravity = (G * flight.Mass) / (flight.Radius * flight.Radius);
    JournalValue(sink, QStringLiteral("Ускорение свободного падения на поверхности (м./сек.^2)"),
        flight.SurfaceGravity);

    flight.Tolerance = CheckedValue(
        sink, TField::Tolerance, QStringLiteral("Толерантность"), 0.002L, 0.1L, flight.Tolerance);
    JournalValue(sink, QStringLiteral("Толерантность для выбора длительности участка (%)"),
        flight.Tolerance);

    flight.StepTime
        = (std::fabs(flight.Tolerance) * flight.Radius) / (flight.FirstCosmicSpeed * 200);
    JournalValue(sink, QStringLiteral("Длительность участка (сек.)"), flight.StepTime);

    sink.Journal(separator);
}
