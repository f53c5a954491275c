#include "SweepPlots.h"

#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "LocaleNumbers.h"

namespace {

class TSweepPlotText {
    Q_DECLARE_TR_FUNCTIONS(TSweepPage)
};

QColor ModelColour(bool dark) { return dark ? QColor(90, 170, 255) : QColor(20, 100, 190); }
QColor RoundBodyColour(bool dark) { return dark ? QColor(255, 165, 60) : QColor(215, 105, 0); }
QColor AtBoundColour(bool dark) { return dark ? QColor(255, 85, 85) : QColor(200, 0, 0); }

// Violet, lighter to darker on a light palette (darker to lighter on a
// dark one) as the family's angle or speed grows; never as dark (or as
// light) as the text's colour of the marks.
QColor FamilyColour(int index, int count, bool dark)
{
    const double share = count > 1 ? double(index) / (count - 1) : 0;
    const int lightness = dark ? int(120 + 75 * share) : int(175 - 95 * share);
    return QColor::fromHsl(280, 150, lightness);
}

QValueAxis* Axis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QPen LinePen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine, double width = 2)
{
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    return pen;
}

void PrepareLegend(QChart& chart)
{
    chart.legend()->setAlignment(Qt::AlignRight);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

QScatterSeries* Marks(const QString& name, QScatterSeries::MarkerShape shape, double size,
    const QColor& fill, const QColor& border)
{
    auto* marks = new QScatterSeries;
    marks->setName(name);
    marks->setMarkerShape(shape);
    marks->setMarkerSize(size);
    marks->setColor(fill);
    marks->setBorderColor(border);
    return marks;
}

} // namespace

// Takes every series and axis off the chart and deletes them: the chart
// deletes the series it removes, but gives a removed axis back to the caller.
void ClearPlot(QChart& chart)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(QString());
}

TPlotAxes PlotCurves(QChart& chart, const TSweep& sweep, TSweepQuantity quantity, Real current,
    const TPlotColours& colours)
{
    ClearPlot(chart);
    PrepareLegend(chart);
    const TSweepOver over = sweep.Request.Over;
    QValueAxis* x = Axis(OverTitle(over));
    QValueAxis* y = Axis(QuantityTitle(quantity));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);

    auto* model = new QLineSeries;
    model->setName(TSweepPlotText::tr("Модель"));
    model->setPen(LinePen(ModelColour(colours.Dark)));
    auto* roundBody = new QLineSeries;
    roundBody->setName(TSweepPlotText::tr("Шаровое тело"));
    roundBody->setPen(LinePen(RoundBodyColour(colours.Dark), Qt::DashLine));
    const QColor atBound = AtBoundColour(colours.Dark);
    QScatterSeries* marked = Marks(TSweepPlotText::tr("Вне допуска"),
        QScatterSeries::MarkerShapeRectangle, 8, atBound, atBound);
    double top = 0;
    for (const TComparisonRow& row : sweep.Points) {
        if (!row.FieldsRead)
            continue;
        const double at = double(SweptValue(row, over));
        if (const auto value = ModelValue(row, quantity)) {
            model->append(at, double(*value));
            top = std::max(top, double(*value));
            if (SweptAtBound(row, over))
                marked->append(at, double(*value));
        }
        if (const auto value = RoundBodyValue(row, quantity)) {
            roundBody->append(at, double(*value));
            top = std::max(top, double(*value));
        }
    }
    Attach(chart, model, x, y);
    Attach(chart, roundBody, x, y);
    if (marked->count() > 0)
        Attach(chart, marked, x, y);
    else
        delete marked;

    if (over == TSweepOver::Angle && quantity == TSweepQuantity::Range) {
        QScatterSeries* best = Marks(TSweepPlotText::tr("Наибольшая дальность"),
            QScatterSeries::MarkerShapeCircle, 11, colours.Text, colours.Text);
        for (const TBestAngle* angle : { &sweep.BestModel, &sweep.BestRoundBody })
            if (angle->Found)
                best->append(double(angle->Angle), double(angle->Range));
        Attach(chart, best, x, y);
    }

    const TPlotAxes axes { x, y, over == TSweepOver::Angle ? TAxisUnit::Degrees : TAxisUnit::Plain,
        { double(std::min(sweep.Request.From, sweep.Request.To)),
            double(std::max(sweep.Request.From, sweep.Request.To)) },
        { 0, top > 0 ? top * 1.05 : 1 }, over == TSweepOver::Angle };

    // The mark of the current value spans every height the plot can show.
    auto* currentMark = new QLineSeries;
    currentMark->setName(over == TSweepOver::Angle ? TSweepPlotText::tr("Текущий угол")
                                                   : TSweepPlotText::tr("Текущая скорость"));
    currentMark->setProperty(WithoutValuesAtPointer, true);
    currentMark->append(double(current), axes.YData.Low);
    currentMark->append(double(current), axes.YData.High * 10);
    currentMark->setPen(LinePen(colours.Text, Qt::DotLine, 1.5));
    Attach(chart, currentMark, x, y);
    return axes;
}

TPlotAxes PlotPaths(QChart& chart, const TSweep& sweep, const TPlotColours& colours)
{
    ClearPlot(chart);
    PrepareLegend(chart);
    const bool angles = sweep.Request.Over == TSweepOver::Angle;
    chart.setTitle(angles ? TSweepPlotText::tr("Траектории модели при нескольких углах пуска")
                          : TSweepPlotText::tr("Траектории модели при нескольких скоростях пуска"));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    chart.setTitleFont(titleFont);
    QValueAxis* x = Axis(TSweepPlotText::tr("Расстояние (м.)"));
    QValueAxis* y = Axis(TSweepPlotText::tr("Высота (м.)"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    double right = 1, top = 1, bottom = 0;
    const int count = static_cast<int>(sweep.Family.size());
    for (int index = 0; index < count; ++index) {
        const TSweepPath& path = sweep.Family[index];
        if (!path.Flown)
            continue;
        auto* series = new QLineSeries;
        series->setName(angles ? TSweepPlotText::tr("%1 град.").arg(NumberText(path.Value))
                               : TSweepPlotText::tr("%1 м./сек.").arg(NumberText(path.Value)));
        series->setPen(LinePen(FamilyColour(index, count, colours.Dark)));
        for (const QPointF& point : path.Points) {
            series->append(point);
            right = std::max(right, point.x());
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
        Attach(chart, series, x, y);
    }
    return { x, y, TAxisUnit::Plain, { 0, right }, { bottom, top * 1.05 }, false };
}
