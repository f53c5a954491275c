#include "SweepPlots.h"

#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "Constants.h"
#include "LocaleNumbers.h"

namespace {

class TSweepPlotText {
    Q_DECLARE_TR_FUNCTIONS(TSweepPage)
};

QString QuantityTitle(TSweepQuantity quantity)
{
    switch (quantity) {
    case TSweepQuantity::Range:
        return TSweepPlotText::tr("Дальность (м.)");
    case TSweepQuantity::FlightTime:
        return TSweepPlotText::tr("Время полета (сек.)");
    case TSweepQuantity::ApexHeight:
        return TSweepPlotText::tr("Максимальная высота (м.)");
    }
    return QString();
}

QString OverTitle(TSweepOver over)
{
    return over == TSweepOver::Angle ? TSweepPlotText::tr("Угол пуска (град.)")
                                     : TSweepPlotText::tr("Скорость пуска (м./сек.)");
}

std::optional<Real> ModelValue(const TComparisonRow& row, TSweepQuantity quantity)
{
    if (!row.Flown())
        return std::nullopt;
    switch (quantity) {
    case TSweepQuantity::Range:
        return row.Flight.Range;
    case TSweepQuantity::FlightTime:
        return row.Flight.FlightTime;
    case TSweepQuantity::ApexHeight:
        return row.Flight.ApexHeight;
    }
    return std::nullopt;
}

std::optional<Real> RoundBodyValue(const TComparisonRow& row, TSweepQuantity quantity)
{
    const TExactFlight& roundBody = row.RoundBody;
    if (!row.FieldsRead || row.Outcome == TRunOutcome::Cancelled)
        return std::nullopt;
    if (quantity == TSweepQuantity::ApexHeight)
        return roundBody.Outcome != TExactOutcome::Escapes ? std::optional(roundBody.ApexHeight)
                                                           : std::nullopt;
    if (roundBody.Outcome != TExactOutcome::Flown)
        return std::nullopt;
    return quantity == TSweepQuantity::Range ? roundBody.Range : roundBody.FlightTime;
}

Real SweptValue(const TComparisonRow& row, TSweepOver over)
{
    return over == TSweepOver::Angle ? Degrees(row.Flight.LaunchAngle) : row.Flight.LaunchSpeed;
}

QString ShortNumberText(qreal value) { return QLocale().toString(value, 'g', 7); }

// The values at the pointer, for the tool tip of a series.
void ShowValuesOnHover(QXYSeries* series, const QString& xTitle, const QString& yTitle)
{
    QObject::connect(series, &QXYSeries::hovered, series,
        [series, xTitle, yTitle](const QPointF& point, bool entered) {
            if (!entered) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(),
                QStringLiteral("%1\n%2: %3\n%4: %5")
                    .arg(series->name(), xTitle, ShortNumberText(point.x()), yTitle,
                        ShortNumberText(point.y())));
        });
}

QValueAxis* Axis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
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
}

void PlotCurves(QChart& chart, const TSweep& sweep, TSweepQuantity quantity, Real current,
    const QColor& markColour)
{
    ClearPlot(chart);
    const TSweepOver over = sweep.Request.Over;
    const QString xTitle = OverTitle(over);
    const QString yTitle = QuantityTitle(quantity);
    QValueAxis* x = Axis(xTitle);
    QValueAxis* y = Axis(yTitle);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);

    auto* model = new QLineSeries;
    model->setName(TSweepPlotText::tr("Модель"));
    auto* roundBody = new QLineSeries;
    roundBody->setName(TSweepPlotText::tr("Шаровое тело"));
    auto* marked = new QScatterSeries;
    marked->setName(TSweepPlotText::tr("Вне допуска"));
    marked->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marked->setMarkerSize(8);
    double top = 0;
    for (const TComparisonRow& row : sweep.Points) {
        if (!row.FieldsRead)
            continue;
        const double at = double(SweptValue(row, over));
        if (const auto value = ModelValue(row, quantity)) {
            model->append(at, double(*value));
            top = std::max(top, double(*value));
            if (!row.Corrections.empty())
                marked->append(at, double(*value));
        }
        if (const auto value = RoundBodyValue(row, quantity)) {
            roundBody->append(at, double(*value));
            top = std::max(top, double(*value));
        }
    }
    for (QXYSeries* series :
        { static_cast<QXYSeries*>(model), static_cast<QXYSeries*>(roundBody) }) {
        Attach(chart, series, x, y);
        ShowValuesOnHover(series, xTitle, yTitle);
    }
    QPen dashed = roundBody->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    roundBody->setPen(dashed);
    if (marked->count() > 0)
        Attach(chart, marked, x, y);
    else
        delete marked;

    if (over == TSweepOver::Angle && quantity == TSweepQuantity::Range) {
        auto* best = new QScatterSeries;
        best->setName(TSweepPlotText::tr("Наибольшая дальность"));
        best->setMarkerSize(11);
        for (const TBestAngle* angle : { &sweep.BestModel, &sweep.BestRoundBody })
            if (angle->Found)
                best->append(double(angle->Angle), double(angle->Range));
        Attach(chart, best, x, y);
        ShowValuesOnHover(best, xTitle, yTitle);
    }
    const double low = double(std::min(sweep.Request.From, sweep.Request.To));
    const double high = double(std::max(sweep.Request.From, sweep.Request.To));
    x->setRange(low, high);
    if (over == TSweepOver::Angle) {
        // Ticks at whole multiples of 15 degrees, whatever the ends.
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(15);
    } else {
        x->applyNiceNumbers();
    }
    y->setRange(0, top > 0 ? top * 1.05 : 1);
    y->applyNiceNumbers();

    auto* currentMark = new QLineSeries;
    currentMark->setName(over == TSweepOver::Angle ? TSweepPlotText::tr("Текущий угол")
                                                   : TSweepPlotText::tr("Текущая скорость"));
    currentMark->append(double(current), y->min());
    currentMark->append(double(current), y->max());
    QPen thin = currentMark->pen();
    thin.setStyle(Qt::DotLine);
    thin.setColor(markColour);
    currentMark->setPen(thin);
    Attach(chart, currentMark, x, y);
}

void PlotPaths(QChart& chart, const TSweep& sweep)
{
    ClearPlot(chart);
    QValueAxis* x = Axis(TSweepPlotText::tr("Расстояние (м.)"));
    QValueAxis* y = Axis(TSweepPlotText::tr("Высота (м.)"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    const bool angles = sweep.Request.Over == TSweepOver::Angle;
    double right = 1, top = 1, bottom = 0;
    for (const TSweepPath& path : sweep.Family) {
        if (!path.Flown)
            continue;
        auto* series = new QLineSeries;
        series->setName(angles ? TSweepPlotText::tr("%1 град.").arg(NumberText(path.Value))
                               : TSweepPlotText::tr("%1 м./сек.").arg(NumberText(path.Value)));
        for (const QPointF& point : path.Points) {
            series->append(point);
            right = std::max(right, point.x());
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
        Attach(chart, series, x, y);
        ShowValuesOnHover(series, x->titleText(), y->titleText());
    }
    x->setRange(0, right);
    y->setRange(bottom, top * 1.05);
    x->applyNiceNumbers();
    y->applyNiceNumbers();
}
