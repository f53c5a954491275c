// The distance-mode run: the launch speed (and, where needed, a steeper
// angle) that reaches the typed range; its report in the journal, the speed
// in edtCalcSpeed and back in the speed tab, the trajectory on the chart.

#include <cmath>

#include "BusyCursor.h"
#include "MAIN.h"
#include "RunSteps.h"

using namespace RunSteps;

void TForm1::RunDistanceMode()
{
    TBusyCursor busy;
    ClearResults();
    // The search may take seconds: show the journal as it stands now.
    MemReport->viewport()->repaint();
    const QString separator = SeparatorLine();
    JournalHeader(*this);
    FreeTrace(Flight);

    if (!ReadInputFields(*this, edtRqDist, Flight.Distance))
        return;
    Flight.Name = edtName->text().toStdString();
    FreeTrace(Flight);

    CalcBodyParameters();

    CheckContactHeight(*this);
    Flight.LaunchAngle = RangeCheck(
        edtAlpha, QStringLiteral("Начальный угол пуска"), 1, 89.99L, Flight.LaunchAngle);
    JournalAddValue(MemReport, QStringLiteral("Начальный угол пуска (град.)"), Flight.LaunchAngle);
    Flight.LaunchAngle = (Flight.LaunchAngle * Pi) / 180;
    Flight.Distance = RangeCheck(
        edtRqDist, QStringLiteral("Запрошенная дальность"), 1, Flight.Radius, Flight.Distance);
    JournalAddValue(MemReport, QStringLiteral("Запрошенная дальность пуска (м.)"), Flight.Distance);
    JournalAdd(MemReport, separator);

    const Real foundSpeed = FindLaunchSpeed(Flight);

    if (Flight.SolveFailed == 0) {
        JournalAdd(MemReport, SuccessText);
    } else {
        ReportFailure(*this);
    }
    if (!(foundSpeed > 0) || Flight.SolveFailed != 0)
        return;

    const Real finalDegrees = (Flight.LaunchAngle * 180) / Pi;
    JournalAddValue(MemReport, QStringLiteral("Расчетный угол пуска (град.)"), finalDegrees);
    edtAlpha->setText(NumberText(finalDegrees));
    edtCalcSpeed->setText(NumberText(foundSpeed));
    JournalAddValue(
        MemReport, QStringLiteral("Полная расчетная скорость пуска (м./сек.)"), foundSpeed);
    Flight.LaunchSpeed = foundSpeed;
    edtRqSpeed->setText(edtCalcSpeed->text());
    JournalAddValue(MemReport, QStringLiteral("Расчетная дальность пуска (м.)"),
        Flight.FlightTime * Flight.SpeedX);
    JournalAddValue(MemReport, QStringLiteral("Полное время полета (сек.)"), Flight.FlightTime);
    JournalAdd(MemReport, separator);
    JournalAdd(MemReport, QStringLiteral("ДОПОЛНИТЕЛЬНО: "));
    JournalAddValue(
        MemReport, QStringLiteral("Максимальная высота траектории (м.)"), Flight.ApexHeight);
    Flight.SpeedX = std::cos(Flight.LaunchAngle) * foundSpeed;
    JournalAddValue(MemReport, QStringLiteral("Расчетная горизонтальная скорость пуска (м./сек.)"),
        Flight.SpeedX);
    Flight.SpeedY = std::sin(Flight.LaunchAngle) * foundSpeed;
    JournalAddValue(MemReport, QStringLiteral("Расчетная вертикальная скорость пуска (м./сек.)"),
        Flight.SpeedY);
    // The search accepts a range within 0.0001 m: in percent of the request.
    JournalAddValue(MemReport, QStringLiteral("Относительная ошибка (%)"), 0.01L / Flight.Distance);

    DrawTracedFlight();
}
