#include <QLineEdit>
#include <cmath>

#include "FlightFixtures.h"
#include "Image.h"
#include "JournalMemo.h"
#include "LocaleNumbers.h"
#include "RunFixture.h"
#include "RunSteps.h"
#include "TrajectoryChart.h"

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

} // namespace

class SpeedModeRun : public RunTest { };

TEST_P(SpeedModeRun, DefaultRunJournalsEveryLine)
{
    RunSpeedAndWait(*form);

    TFlight flight = Vesta();
    Aim(flight, 50, 45, 0);
    IntegrateFlight(flight);
    const Real distance = flight.FlightTime * flight.SpeedX;
    const Real contactSpeed
        = std::sqrt(flight.SpeedX * flight.SpeedX + flight.ContactSpeedY * flight.ContactSpeedY);
    QStringList expected = Header() + VestaBodyBlock();
    expected << QStringLiteral("Запрошенная высота контакта (м.) = 0")
             << QStringLiteral("Запрошенный угол пуска (град.) = 45")
             << QStringLiteral("Запрошенная скорость пуска (м./сек.) = 50") << Separator
             << QStringLiteral("РАСЧЕТНЫЕ ПАРАМЕТРЫ:")
             << Line("Значение горизонтальной скорости пуска (м./сек.)", flight.SpeedX)
             << Line("Значение вертикальной скорости пуска (м./сек.)", flight.SpeedY) << Separator
             << QStringLiteral(" УСПЕШНОЕ ЗАВЕРШЕНИЕ: ")
             << Line("Полное время полета (сек.)", flight.FlightTime)
             << Line("Дальность пуска по горизонтали (м.)", distance)
             << Line("Максимальная высота траектории (м.)", flight.ApexHeight)
             << Line("Полная скорость контакта с поверхностью (м./сек.)", contactSpeed)
             << Line("Горизонтальная скорость контакта (м./сек.)", flight.SpeedX)
             << Line("Вертикальная скорость контакта (м./сек.)", -flight.ContactSpeedY)
             << Line(
                    "Оценка относительной ошибки по скорости (%)", ((contactSpeed - 50) * 100) / 50)
             << QStringLiteral("Число участков на траектории = 11166");
    EXPECT_EQ(RunLines(), expected);
    EXPECT_TRUE(
        RunLines()[4].startsWith(QStringLiteral("Масса объекта (кг.) = 2") + Decimal(".59076E20")));
    EXPECT_EQ(form->rangeResult->text(), NumberText(distance));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->LastFlight().Range, distance);
    EXPECT_EQ(form->LastFlight().StepsPerTracePoint, 111);
}

TEST_P(SpeedModeRun, ContactHeightOtherThanZeroOmitsTheErrorEstimate)
{
    form->contactHeightEdit->setText(Decimal("0.001"));
    RunSpeedAndWait(*form);
    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[11], QStringLiteral("Запрошенная высота контакта (м.) = ") + Decimal("0.001"));
    EXPECT_TRUE(lines[25].startsWith(QStringLiteral("Вертикальная скорость контакта")));
    EXPECT_TRUE(lines[26].startsWith(QStringLiteral("Число участков на траектории = ")));
}

TEST_P(SpeedModeRun, FlightBelowTheContactSurfaceShowsTheAdvice)
{
    RunSpeedAndWait(*form);
    const Real earlierDistance = form->LastFlight().Range;
    const Real earlierContactSpeed = form->LastFlight().ContactSpeed;
    dialogs.shown.clear();
    const qsizetype before = JournalLines(form->journal).size();

    form->contactHeightEdit->setText(QStringLiteral("3000")); // above the apex of about 2518 m
    RunSpeedAndWait(*form);

    EXPECT_EQ(
        dialogs.Texts(TFakeDialogs::Kind::InformationOk), QStringList { RunSteps::FailureText });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].busy);   // the run shows the busy cursor
    EXPECT_FALSE(TFakeDialogs::IsBusy()); // and takes it away at its end
    const QStringList lines = JournalLines(form->journal).mid(before);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[18], Separator);
    EXPECT_EQ(lines.mid(19), RunSteps::FailureText.trimmed().split(QStringLiteral("\r\n")));
    EXPECT_TRUE(form->rangeResult->text().isEmpty());
    EXPECT_TRUE(AllPixelsAre(form->chartImage->Picture(), QColor(200, 240, 255)));
    EXPECT_FALSE(Landed(form->LastFlight()));
    EXPECT_EQ(form->LastFlight().Range, earlierDistance);
    EXPECT_EQ(form->LastFlight().ContactSpeed, earlierContactSpeed);
}

TEST_P(SpeedModeRun, FieldThatIsNotANumberStopsAfterTheHeader)
{
    form->toleranceEdit->setText(QStringLiteral("abc"));
    RunSpeedAndWait(*form);
    EXPECT_EQ(RunLines(), Header());
    EXPECT_FALSE(TFakeDialogs::IsBusy());
    EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::Message),
        QStringList { QStringLiteral("Не могу преобразовать в цифру") });
    EXPECT_EQ(form->toleranceEdit->palette().color(QPalette::Base), QColor(240, 200, 200));
    EXPECT_NE(form->speedEdit->palette().color(QPalette::Base), QColor(240, 200, 200));
    EXPECT_EQ(form->LastFlight().Radius, 262700); // read before the failing field
}

TEST_P(SpeedModeRun, ValuesOutOfRangeAreCorrectedWithTheirMessages)
{
    form->angleEdit->setText(QStringLiteral("0"));
    form->speedEdit->setText(QStringLiteral("1000"));
    form->contactHeightEdit->setText(QStringLiteral("200000"));
    RunSpeedAndWait(*form);

    const TFlight body = Vesta();
    const Real topSpeed = 0.9L * body.FirstCosmicSpeed;
    const Real bound = RunSteps::ContactHeightBound(body);
    auto message = [](const char* caption, Real shown) {
        return QStringLiteral("Значение параметра:\r\n") + QString::fromUtf8(caption)
            + QStringLiteral("\r\nВНЕ ДОПУСКА!\r\nУстановлено значение:\r\n") + NumberText(shown);
    };
    const QStringList boxes = dialogs.Texts(TFakeDialogs::Kind::InformationOk);
    ASSERT_GE(boxes.size(), 3);
    EXPECT_EQ(boxes[0], message("Высота контакта", bound - std::fabs(bound * 1e-10L)));
    EXPECT_EQ(boxes[1], message("Угол пуска", 1 + 1e-10L));
    EXPECT_EQ(boxes[2], message("Скорость пуска", topSpeed - std::fabs(topSpeed * 1e-10L)));
    EXPECT_EQ(form->angleEdit->text(), NumberText(1 + 1e-10L));
    EXPECT_EQ(form->angleEdit->text(), QStringLiteral("1") + Decimal(".0000000001"));

    const QStringList lines = RunLines();
    EXPECT_EQ(lines[11], Line("Запрошенная высота контакта (м.)", bound));
    EXPECT_EQ(lines[12], QStringLiteral("Запрошенный угол пуска (град.) = 1"));
    EXPECT_EQ(lines[13], Line("Запрошенная скорость пуска (м./сек.)", topSpeed));
    EXPECT_NEAR(bound, 106393, 1);
}

TEST_P(SpeedModeRun, WithoutAChartTheJournalAndResultAreTheSame)
{
    RunSpeedAndWait(*form);
    const QStringList withChart = RunLines();
    const QString rangeWithChart = form->rangeResult->text();

    form->journal->clear();
    openingLines = 0;
    std::unique_ptr<TTrajectoryChart> chart = std::move(form->chart);
    RunSpeedAndWait(*form);
    form->chart = std::move(chart);

    EXPECT_EQ(RunLines(), withChart);
    EXPECT_EQ(form->rangeResult->text(), rangeWithChart);
}

// The lightest, largest body: its escape speed (about 0.00044 m/s) lies
// below the lowest launch speed of 1 m/s, so the flight never comes back.
// It is not integrated: the run says why and ends with the failure advice.
TEST_P(SpeedModeRun, FlightAboveTheEscapeSpeedIsNotFlown)
{
    form->massEdit->setText(QStringLiteral("1E10"));
    form->radiusEdit->setText(QStringLiteral("7000000"));
    form->toleranceEdit->setText(Decimal("0.002"));
    form->speedEdit->setText(Decimal("0.5"));
    RunSpeedAndWait(*form);

    const QStringList boxes = dialogs.Texts(TFakeDialogs::Kind::InformationOk);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\r\nСкорость пуска\r\n")));
    EXPECT_EQ(boxes[1], RunSteps::FailureText);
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
    EXPECT_EQ(form->LastFlight().StepCount, 0);
    EXPECT_FALSE(Landed(form->LastFlight()));
    EXPECT_TRUE(form->rangeResult->text().isEmpty());
    EXPECT_TRUE(AllPixelsAre(form->chartImage->Picture(), QColor(200, 240, 255)));
}

// A hand-corrected tiny body whose lowest launch speed (1 m/s) is just below
// its escape speed: the flight takes almost 14 million steps, and comes back.
TEST_P(SpeedModeRun, FlightOfManyMillionStepsIsReportedWithItsResult)
{
    form->massEdit->setText(Decimal("2.8E16"));
    form->radiusEdit->setText(QStringLiteral("7000000"));
    form->toleranceEdit->setText(Decimal("0.002"));
    form->speedEdit->setText(Decimal("0.5"));
    RunSpeedAndWait(*form);

    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[19], RunSteps::SuccessText);
    EXPECT_EQ(lines[27], QStringLiteral("Число участков на траектории = 13772881"));
    EXPECT_TRUE(Landed(form->LastFlight()));
    EXPECT_EQ(form->LastFlight().StepCount, 13772881);
    EXPECT_EQ(form->LastFlight().StepsPerTracePoint, 137728);
    EXPECT_EQ(form->rangeResult->text(), NumberText(form->LastFlight().Range));
}

INSTANTIATE_TEST_SUITE_P(Separators, SpeedModeRun, testing::Bool(), SeparatorName);
