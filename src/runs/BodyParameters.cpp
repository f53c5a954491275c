// Body parameters of a run: holds mass, radius and tolerance in their ranges,
// derives the first cosmic speed, the surface gravity and the step duration,
// and journals each value.

#include <cmath>

#include "MAIN.h"

void TForm1::CalcBodyParameters()
{
    const QString separator = SeparatorLine();

    Flight.Mass = RangeCheck(edtM, QStringLiteral("Масса объекта"), 1e10L, 1e26L, Flight.Mass);
    JournalAddValue(MemReport, QStringLiteral("Масса объекта (кг.)"), Flight.Mass);

    Flight.Radius = RangeCheck(
        edtR, QStringLiteral("Средний радиус объекта"), 20000.0L, 7000000.0L, Flight.Radius);
    JournalAddValue(MemReport, QStringLiteral("Средний радиус объекта (м.)"), Flight.Radius);

    Flight.FirstCosmicSpeed = std::sqrt((G * Flight.Mass) / Flight.Radius);
    JournalAddValue(MemReport, QStringLiteral("Первая космическая скорость (м./сек.)"),
        Flight.FirstCosmicSpeed);

    Flight.SurfaceGravity = (G * Flight.Mass) / (Flight.Radius * Flight.Radius);
    JournalAddValue(MemReport,
        QStringLiteral("Ускорение свободного падения на поверхности (м./сек.^2)"),
        Flight.SurfaceGravity);

    Flight.Tolerance
        = RangeCheck(edtGamma, QStringLiteral("Толерантность"), 0.002L, 0.1L, Flight.Tolerance);
    JournalAddValue(MemReport, QStringLiteral("Толерантность для выбора длительности участка (%)"),
        Flight.Tolerance);

    Flight.StepTime
        = (std::fabs(Flight.Tolerance) * Flight.Radius) / (Flight.FirstCosmicSpeed * 200);
    JournalAddValue(MemReport, QStringLiteral("Длительность участка (сек.)"), Flight.StepTime);

    JournalAdd(MemReport, separator);
}
