#include <QLineEdit>
#include <cmath>

#include "FlightFixtures.h"
#include "LaunchSpeedSearch.h"
#include "LocaleNumbers.h"
#include "RunFixture.h"
#include "RunSteps.h"

class DistanceModeRun : public RunTest { };

TEST_P(DistanceModeRun, DefaultRunJournalsEveryLineAndRewritesTheFields)
{
    RunDistanceAndWait(*form);

    TFlight flight = Vesta();
    Aim(flight, 0, 45, 0);
    flight.RequestedRange = 5000;
    const Real found = FindLaunchSpeed(flight);
    const Real degrees = (flight.LaunchAngle * 180) / Pi;

    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.mid(11, 5),
        (QStringList { QStringLiteral("Запрошенная высота контакта (м.) = 0"),
            QStringLiteral("Начальный угол пуска (град.) = 45"),
            QStringLiteral("Запрошенная дальность пуска (м.) = 5000"), Separator,
            QStringLiteral(" УСПЕШНОЕ ЗАВЕРШЕНИЕ: ") }));
    EXPECT_EQ(lines.mid(16),
        (QStringList { Line("Расчетный угол пуска (град.)", degrees),
            Line("Полная расчетная скорость пуска (м./сек.)", found),
            Line("Расчетная дальность пуска (м.)", flight.FlightTime * flight.SpeedX),
            Line("Полное время полета (сек.)", flight.FlightTime), Separator,
            QStringLiteral("ДОПОЛНИТЕЛЬНО: "),
            Line("Максимальная высота траектории (м.)", flight.ApexHeight),
            Line("Расчетная горизонтальная скорость пуска (м./сек.)",
                std::cos(flight.LaunchAngle) * found),
            Line("Расчетная вертикальная скорость пуска (м./сек.)",
                std::sin(flight.LaunchAngle) * found),
            QStringLiteral("Относительная ошибка (%) = 2E-6") }));
    EXPECT_EQ(form->speedResult->text(), NumberText(found));
    EXPECT_EQ(form->speedEdit->text(), form->speedResult->text());
    EXPECT_EQ(form->angleEdit->text(), NumberText(degrees));
    EXPECT_TRUE(form->rangeResult->text().isEmpty());
    EXPECT_EQ(form->LastFlight().LaunchSpeed, found);
    EXPECT_EQ(form->LastFlight().RequestedRange, 5000);
    EXPECT_EQ(form->LastFlight().Range, 5000);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(DistanceModeRun, SearchThatGivesUpShowsTheAdvice)
{
    form->rangeEdit->setText(QStringLiteral("10"));
    form->contactHeightEdit->setText(QStringLiteral("100000"));
    const QString speedBefore = form->speedEdit->text();
    RunDistanceAndWait(*form);

    EXPECT_EQ(
        dialogs.Texts(TFakeDialogs::Kind::InformationOk), QStringList { RunSteps::FailureText });
    const QStringList lines = RunLines();
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[14], Separator);
    EXPECT_EQ(lines.mid(15), RunSteps::FailureText.trimmed().split(QStringLiteral("\r\n")));
    EXPECT_TRUE(form->speedResult->text().isEmpty());
    EXPECT_EQ(form->angleEdit->text(), QStringLiteral("45"));
    EXPECT_EQ(form->speedEdit->text(), speedBefore);
    EXPECT_TRUE(form->LastFlight().SearchGaveUp);
    EXPECT_FALSE(TFakeDialogs::IsBusy());
}

TEST_P(DistanceModeRun, FieldThatIsNotANumberStopsAfterTheHeader)
{
    form->rangeEdit->setText(QStringLiteral("5 000"));
    RunDistanceAndWait(*form);
    EXPECT_EQ(RunLines().size(), 4);
    EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::Message),
        QStringList { QStringLiteral("Не могу преобразовать в цифру") });
    EXPECT_TRUE(form->speedResult->text().isEmpty());
}

TEST_P(DistanceModeRun, RangesAreCorrectedWithTheirMessages)
{
    form->rangeEdit->setText(QStringLiteral("0"));
    form->angleEdit->setText(QStringLiteral("95"));
    RunDistanceAndWait(*form);

    const QStringList boxes = dialogs.Texts(TFakeDialogs::Kind::InformationOk);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\r\nНачальный угол пуска\r\n")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("\r\nЗапрошенная дальность\r\n")));
    EXPECT_EQ(form->rangeEdit->text(), NumberText(1 + 1e-10L));
    const QStringList lines = RunLines();
    EXPECT_EQ(lines[12], Line("Начальный угол пуска (град.)", 89.99L));
    EXPECT_EQ(lines[13], QStringLiteral("Запрошенная дальность пуска (м.) = 1"));
    EXPECT_EQ(lines.back(), QStringLiteral("Относительная ошибка (%) = 0") + Decimal(".01"));
}

TEST_P(DistanceModeRun, RangeBeyondTheRadiusGoesOnWithTheRadius)
{
    form->rangeEdit->setText(QStringLiteral("300000"));
    RunDistanceAndWait(*form);
    EXPECT_EQ(RunLines()[13], QStringLiteral("Запрошенная дальность пуска (м.) = 262700"));
    EXPECT_EQ(form->LastFlight().RequestedRange, 262700);
}

INSTANTIATE_TEST_SUITE_P(Separators, DistanceModeRun, testing::Bool(), SeparatorName);
