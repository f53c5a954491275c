// The speed-mode run without a window: its journal, the result field it
// rewrites, its corrections and its record.

#include <cmath>

#include "FlightFixtures.h"
#include "RunFixture.h"

namespace {

// The journal block of the body parameters of the first catalogue body.
QStringList VestaBodyBlock()
{
    const TFlight body = Vesta();
    return { Line("Масса объекта (кг.)", body.Mass),
        Line("Средний радиус объекта (м.)", body.Radius),
        Line("Первая космическая скорость (м./сек.)", body.FirstCosmicSpeed),
        Line("Ускорение свободного падения на поверхности (м./сек.^2)", body.SurfaceGravity),
        Line("Толерантность для выбора длительности участка (%)", body.Tolerance),
        Line("Длительность участка (сек.)", body.StepTime), Separator };
}

QStringList Header()
{
    return { QString(), Separator, QStringLiteral(" Астероид Веста"), Separator };
}

using TFieldTexts = std::vector<std::pair<TField, QString>>;

} // namespace

class SpeedModeRun : public RunTest { };

TEST_P(SpeedModeRun, DefaultRunJournalsEveryLine)
{
    ASSERT_TRUE(RunSpeed());

    TFlight expectedFlight = Vesta();
    Aim(expectedFlight, 50, 45, 0);
    IntegrateFlight(expectedFlight);
    const Real distance = expectedFlight.FlightTime * expectedFlight.SpeedX;
    const Real contactSpeed = std::sqrt(expectedFlight.SpeedX * expectedFlight.SpeedX
        + expectedFlight.ContactSpeedY * expectedFlight.ContactSpeedY);
    QStringList expected = Header() + VestaBodyBlock();
    expected << QStringLiteral("Запрошенная высота контакта (м.) = 0")
             << QStringLiteral("Запрошенный угол пуска (град.) = 45")
             << QStringLiteral("Запрошенная скорость пуска (м./сек.) = 50") << Separator
             << QStringLiteral("РАСЧЕТНЫЕ ПАРАМЕТРЫ:")
             << Line("Значение горизонтальной скорости пуска (м./сек.)", expectedFlight.SpeedX)
             << Line("Значение вертикальной скорости пуска (м./сек.)", expectedFlight.SpeedY)
             << Separator << QStringLiteral(" УСПЕШНОЕ ЗАВЕРШЕНИЕ: ")
             << Line("Полное время полета (сек.)", expectedFlight.FlightTime)
             << Line("Дальность пуска по горизонтали (м.)", distance)
             << Line("Максимальная высота траектории (м.)", expectedFlight.ApexHeight)
             << Line("Полная скорость контакта с поверхностью (м./сек.)", contactSpeed)
             << Line("Горизонтальная скорость контакта (м./сек.)", expectedFlight.SpeedX)
             << Line("Вертикальная скорость контакта (м./сек.)", -expectedFlight.ContactSpeedY)
             << Line(
                    "Оценка относительной ошибки по скорости (%)", ((contactSpeed - 50) * 100) / 50)
             << QStringLiteral("Число участков на траектории = 11166");
    EXPECT_EQ(RunLines(), expected);
    EXPECT_TRUE(
        RunLines()[4].startsWith(QStringLiteral("Масса объекта (кг.) = 2") + Decimal(".59076E20")));
    EXPECT_EQ(report.FieldTexts, (TFieldTexts { { TField::RangeResult, NumberText(distance) } }));
    EXPECT_TRUE(sink.Corrections.empty());
    EXPECT_FALSE(report.ShowAdvice);
    EXPECT_EQ(report.Flight.Range, distance);
    EXPECT_EQ(report.Flight.StepsPerTracePoint, 111);
}

TEST_P(SpeedModeRun, ContactHeightOtherThanZeroOmitsTheErrorEstimate)
{
    fields.ContactHeight = Decimal("0.001");
    ASSERT_TRUE(RunSpeed());
    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[11], QStringLiteral("Запрошенная высота контакта (м.) = ") + Decimal("0.001"));
    EXPECT_TRUE(lines[25].startsWith(QStringLiteral("Вертикальная скорость контакта")));
    EXPECT_TRUE(lines[26].startsWith(QStringLiteral("Число участков на траектории = ")));
}

TEST_P(SpeedModeRun, FlightBelowTheContactSurfaceShowsTheAdvice)
{
    ASSERT_TRUE(RunSpeed());
    const Real earlierDistance = report.Flight.Range;
    const Real earlierContactSpeed = report.Flight.ContactSpeed;

    fields.ContactHeight = QStringLiteral("3000"); // above the apex of about 2518 m
    ASSERT_TRUE(RunSpeed());

    EXPECT_TRUE(sink.Corrections.empty());
    EXPECT_TRUE(report.ShowAdvice);
    EXPECT_EQ(report.Outcome, TRunOutcome::Failed);
    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[18], Separator);
    EXPECT_EQ(lines.mid(19), RunSteps::FailureText.trimmed().split(QStringLiteral("\r\n")));
    EXPECT_TRUE(report.FieldTexts.empty());
    EXPECT_TRUE(report.ClearChart);
    EXPECT_EQ(report.Trace, nullptr);
    EXPECT_FALSE(Landed(report.Flight));
    EXPECT_EQ(report.Flight.Range, earlierDistance);
    EXPECT_EQ(report.Flight.ContactSpeed, earlierContactSpeed);
}

TEST_P(SpeedModeRun, ValuesOutOfRangeAreCorrectedWithTheirMessages)
{
    fields.Angle = QStringLiteral("0");
    fields.RequestedSpeed = QStringLiteral("1000");
    fields.ContactHeight = QStringLiteral("200000");
    ASSERT_TRUE(RunSpeed());

    const TFlight body = Vesta();
    const Real topSpeed = 0.9L * body.FirstCosmicSpeed;
    const Real bound = RunSteps::ContactHeightBound(body);
    auto message = [](const char* caption, Real shown) {
        return QStringLiteral("Значение параметра:\r\n") + QString::fromUtf8(caption)
            + QStringLiteral("\r\nВНЕ ДОПУСКА!\r\nУстановлено значение:\r\n") + NumberText(shown);
    };
    const std::vector<TRecordingSink::TCorrected>& corrections = sink.Corrections;
    ASSERT_GE(corrections.size(), 3u);
    EXPECT_EQ(corrections[0].Field, TField::ContactHeight);
    EXPECT_EQ(
        corrections[0].Message, message("Высота контакта", bound - std::fabs(bound * 1e-10L)));
    EXPECT_EQ(corrections[1].Field, TField::Angle);
    EXPECT_EQ(corrections[1].Message, message("Угол пуска", 1 + 1e-10L));
    EXPECT_EQ(corrections[2].Field, TField::RequestedSpeed);
    EXPECT_EQ(
        corrections[2].Message, message("Скорость пуска", topSpeed - std::fabs(topSpeed * 1e-10L)));
    EXPECT_EQ(TRecordingSink::ShownText(corrections[1]), NumberText(1 + 1e-10L));
    EXPECT_EQ(
        TRecordingSink::ShownText(corrections[1]), QStringLiteral("1") + Decimal(".0000000001"));

    const QStringList lines = RunLines();
    EXPECT_EQ(lines[11], Line("Запрошенная высота контакта (м.)", bound));
    EXPECT_EQ(lines[12], QStringLiteral("Запрошенный угол пуска (град.) = 1"));
    EXPECT_EQ(lines[13], Line("Запрошенная скорость пуска (м./сек.)", topSpeed));
    EXPECT_NEAR(bound, 106393, 1);
}

// The lightest, largest body: its escape speed (about 0.00044 m/s) lies
// below the lowest launch speed of 1 m/s, so the flight never comes back.
// It is not integrated: the run says why and ends with the failure advice.
TEST_P(SpeedModeRun, FlightAboveTheEscapeSpeedIsNotFlown)
{
    fields.Mass = QStringLiteral("1E10");
    fields.Radius = QStringLiteral("7000000");
    fields.Tolerance = Decimal("0.002");
    fields.RequestedSpeed = Decimal("0.5");
    ASSERT_TRUE(RunSpeed());

    ASSERT_EQ(sink.Corrections.size(), 1u);
    EXPECT_TRUE(sink.Corrections[0].Message.contains(QStringLiteral("\r\nСкорость пуска\r\n")));
    EXPECT_TRUE(report.ShowAdvice);
    EXPECT_EQ(report.Outcome, TRunOutcome::Escapes);
    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[13], QStringLiteral("Запрошенная скорость пуска (м./сек.) = 1"));
    TFlight body = BodyFlight(1e10L, 7000000, 0.002L);
    EXPECT_EQ(lines[18], Line("Вторая космическая скорость (м./сек.)", EscapeSpeed(body)));
    EXPECT_EQ(lines[19],
        QStringLiteral(
            "СТОП: ВЕРТИКАЛЬНАЯ СКОРОСТЬ НЕ НИЖЕ ВТОРОЙ КОСМИЧЕСКОЙ, ТЕЛО НЕ ВЕРНЕТСЯ!"));
    EXPECT_EQ(lines[20], Separator);
    EXPECT_EQ(lines.mid(21), RunSteps::FailureText.trimmed().split(QStringLiteral("\r\n")));
    EXPECT_EQ(report.Flight.StepCount, 0);
    EXPECT_FALSE(Landed(report.Flight));
    EXPECT_TRUE(report.FieldTexts.empty());
    EXPECT_TRUE(report.ClearChart);
    EXPECT_EQ(report.Trace, nullptr);
}

// A hand-corrected tiny body whose lowest launch speed (1 m/s) is just below
// its escape speed: the flight takes almost 14 million steps, and comes back.
TEST_P(SpeedModeRun, FlightOfManyMillionStepsIsReportedWithItsResult)
{
    fields.Mass = Decimal("2.8E16");
    fields.Radius = QStringLiteral("7000000");
    fields.Tolerance = Decimal("0.002");
    fields.RequestedSpeed = Decimal("0.5");
    ASSERT_TRUE(RunSpeed());

    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[19], RunSteps::SuccessText);
    EXPECT_EQ(lines[27], QStringLiteral("Число участков на траектории = 13772881"));
    EXPECT_TRUE(Landed(report.Flight));
    EXPECT_EQ(report.Flight.StepCount, 13772881);
    EXPECT_EQ(report.Flight.StepsPerTracePoint, 137728);
    EXPECT_EQ(report.FieldTexts,
        (TFieldTexts { { TField::RangeResult, NumberText(report.Flight.Range) } }));
}

INSTANTIATE_TEST_SUITE_P(Separators, SpeedModeRun, testing::Bool(), SeparatorName);
