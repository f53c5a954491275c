// The speed-mode run: one flight at the typed launch speed, its report in the
// journal, its range in edtCalcDist and its trajectory on the chart.

#include <cmath>

#include "BusyCursor.h"
#include "MAIN.h"
#include "RunSteps.h"

using namespace RunSteps;

void TForm1::RunSpeedMode()
{
    TBusyCursor busy;
    ClearResults();
    const QString separator = SeparatorLine();
    JournalHeader(*this);

    if (!ReadInputFields(*this, edtRqSpeed, Flight.LaunchSpeed))
        return;
    Flight.Name = edtName->text().toStdString();
    FreeTrace(Flight);

    CalcBodyParameters();

    CheckContactHeight(*this);
    Flight.LaunchAngle
        = RangeCheck(edtAlpha, QStringLiteral("Угол пуска"), 1, 89.99L, Flight.LaunchAngle);
    JournalAddValue(
        MemReport, QStringLiteral("Запрошенный угол пуска (град.)"), Flight.LaunchAngle);
    Flight.LaunchAngle = (Flight.LaunchAngle * Pi) / 180;
    Flight.LaunchSpeed = RangeCheck(edtRqSpeed, QStringLiteral("Скорость пуска"), 1,
        0.9L * Flight.FirstCosmicSpeed, Flight.LaunchSpeed);
    JournalAddValue(
        MemReport, QStringLiteral("Запрошенная скорость пуска (м./сек.)"), Flight.LaunchSpeed);

    JournalAdd(MemReport, separator);
    JournalAdd(MemReport, QStringLiteral("РАСЧЕТНЫЕ ПАРАМЕТРЫ:"));
    Flight.SpeedX = std::cos(Flight.LaunchAngle) * Flight.LaunchSpeed;
    JournalAddValue(MemReport, QStringLiteral("Значение горизонтальной скорости пуска (м./сек.)"),
        Flight.SpeedX);
    Flight.SpeedY = std::sin(Flight.LaunchAngle) * Flight.LaunchSpeed;
    JournalAddValue(
        MemReport, QStringLiteral("Значение вертикальной скорости пуска (м./сек.)"), Flight.SpeedY);

    CalcTrajectory(Flight);
    JournalAdd(MemReport, separator);

    if (Flight.Failed != 0) {
        ReportFailure(*this);
        return;
    }
    JournalAdd(MemReport, SuccessText);

    JournalAddValue(MemReport, QStringLiteral("Полное время полета (сек.)"), Flight.FlightTime);
    Flight.Distance = Flight.FlightTime * Flight.SpeedX;
    edtCalcDist->setText(NumberText(Flight.Distance));
    JournalAddValue(
        MemReport, QStringLiteral("Дальность пуска по горизонтали (м.)"), Flight.Distance);
    JournalAddValue(
        MemReport, QStringLiteral("Максимальная высота траектории (м.)"), Flight.ApexHeight);
    Flight.ContactSpeed
        = std::sqrt(Flight.SpeedX * Flight.SpeedX + Flight.ContactSpeedY * Flight.ContactSpeedY);
    JournalAddValue(MemReport, QStringLiteral("Полная скорость контакта с поверхностью (м./сек.)"),
        Flight.ContactSpeed);
    JournalAddValue(MemReport, QStringLiteral("Горизонтальная скорость контакта (м./сек.)"),
        std::fabs(Flight.SpeedX));
    JournalAddValue(MemReport, QStringLiteral("Вертикальная скорость контакта (м./сек.)"),
        std::fabs(Flight.ContactSpeedY));
    // With launch and contact at one level the two speeds are equal in an
    // exact solution: their difference estimates the integration error.
    if (Flight.ContactHeight == 0)
        JournalAddValue(MemReport, QStringLiteral("Оценка относительной ошибки по скорости (%)"),
            ((Flight.ContactSpeed - Flight.LaunchSpeed) * 100) / Flight.LaunchSpeed);
    JournalAdd(MemReport,
        QStringLiteral("Число участков на траектории = ") + QString::number(Flight.StepCount));

    DrawTracedFlight();
}
