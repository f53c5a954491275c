#include "ChartCaptions.h"

#include <QCoreApplication>

namespace {

class TChartText {
    Q_DECLARE_TR_FUNCTIONS(TrajectoryChart)
};

} // namespace

TChartCaptions ChartCaptions()
{
    return {
        .LaunchSpeed = TChartText::tr("Скорость пуска (м./сек.)"),
        .LaunchAngle = TChartText::tr("Угол пуска (град.)"),
        .ContactHeight = TChartText::tr("Высота контакта (м.)"),
        .ApexHeight = TChartText::tr("Высота траектории (м.)"),
        .FlightTime = TChartText::tr("Время полета (сек.)"),
        .Range = TChartText::tr("Дальность полета (м.)"),
        .TooFewPoints = TChartText::tr("Слишком малое число точек!"),
        .LowerTheTolerance = TChartText::tr("Попробуйте уменьшить толерантность"),
        .MetresSuffix = TChartText::tr(" (м.)"),
        // The launch level is labelled with a point in every locale.
        .LaunchLevel = TChartText::tr("0.0000 ( м.)"),
        .Seconds = TChartText::tr("(сек.)"),
        .Finish = TChartText::tr("Финиш"),
    };
}
