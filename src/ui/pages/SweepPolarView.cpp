#include "SweepPolarView.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPolarChart>
#include <QScatterSeries>
#include <QXYSeries>
#include <cmath>

namespace {

// The gap between a marked point and its label, in pixels.
constexpr double LabelGap = 8;
// Above every item of the chart.
constexpr double LabelHeight = 1000;
// The room either side of a label's text on its box, in pixels.
constexpr double LabelPadding = 2;

// The colour the chart is drawn on (its theme's brush may be a gradient).
QColor BackgroundOf(const QChart& chart)
{
    const QBrush brush = chart.backgroundBrush();
    if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().front().second;
    return brush.color();
}

// Where a label of size goes beside point, towards the centre: across from
// it where the radius runs across, above or below it where the radius runs
// up and down; outwards when the point is at the centre.
QPointF LabelPosition(QPointF point, QPointF centre, QSizeF size)
{
    const QPointF inwards = centre - point;
    const bool across = std::abs(inwards.x()) >= std::abs(inwards.y()) / 2;
    double sign = (across ? inwards.x() : inwards.y()) >= 0 ? 1 : -1;
    if (std::hypot(inwards.x(), inwards.y()) < size.height() + LabelGap)
        sign = -sign;
    if (across) {
        const double left = sign > 0 ? point.x() + LabelGap : point.x() - LabelGap - size.width();
        return { left, point.y() - size.height() / 2 };
    }
    const double top = sign > 0 ? point.y() + LabelGap : point.y() - LabelGap - size.height();
    return { point.x() - size.width() / 2, top };
}

QString ShortNumberText(qreal value) { return QLocale().toString(value, 'g', 7); }

QString TitleOf(const QPolarChart& chart, QPolarChart::PolarOrientation orientation)
{
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    return axes.isEmpty() ? QString() : axes.front()->titleText();
}

} // namespace

TSweepPolarView::TSweepPolarView(const QString& name, const QString& description)
    : QChartView(new QPolarChart)
{
    DressSweepView(*this, name, description);
    connect(chart(), &QChart::plotAreaChanged, this, &TSweepPolarView::PlaceLabels);
}

QPolarChart* TSweepPolarView::PolarChart() const { return static_cast<QPolarChart*>(chart()); }

std::optional<TPointedValue> TSweepPolarView::PointNear(QPointF position) const
{
    return NearestPoint(*this, position, PointingRadius);
}

QString TSweepPolarView::ValuesText(const TPointedValue& pointed) const
{
    const QPolarChart& plot = *PolarChart();
    // The point that closes the curve at 360 degrees is the one at 0.
    const double azimuth = std::fmod(pointed.Value.x(), 360.0);
    return QStringLiteral("%1\n%2: %3\n%4: %5")
        .arg(pointed.Series->name(), TitleOf(plot, QPolarChart::PolarOrientationAngular),
            ShortNumberText(azimuth), TitleOf(plot, QPolarChart::PolarOrientationRadial),
            ShortNumberText(pointed.Value.y()));
}

// Each label lies beside its point towards the centre, where the curve
// leaves room, on a box of the chart's background so that the grid and the
// curve under it do not blur it.
void TSweepPolarView::PlaceLabels()
{
    for (QGraphicsRectItem* label : labels)
        delete label;
    labels.clear();
    QChart* plot = chart();
    QFont font = QApplication::font();
    font.setBold(true);
    for (QAbstractSeries* abstract : plot->series()) {
        const auto* series = qobject_cast<const QXYSeries*>(abstract);
        const QString text = abstract->property(PointLabel).toString();
        if (series == nullptr || text.isEmpty() || series->count() == 0)
            continue;
        const QPointF value = series->at(0);
        const QPointF point = plot->mapToPosition(value, abstract);
        const QPointF centre = plot->mapToPosition(QPointF(value.x(), 0), abstract);

        auto* box = new QGraphicsRectItem(plot);
        auto* label = new QGraphicsSimpleTextItem(text, box);
        label->setFont(font);
        label->setBrush(series->color());
        const QSizeF size = label->boundingRect().size() + QSizeF(2 * LabelPadding, 0);
        label->setPos(LabelPadding, 0);
        QColor background = BackgroundOf(*plot);
        background.setAlphaF(0.85);
        box->setBrush(background);
        box->setPen(Qt::NoPen);
        // Above the grid and the series, which the chart stacks by their own heights.
        box->setZValue(LabelHeight);
        box->setRect(QRectF(QPointF(0, 0), size));

        box->setPos(LabelPosition(point, centre, size));
        labels.push_back(box);
    }
}

QString TSweepPolarView::LabelText(const QGraphicsRectItem& label)
{
    const QList<QGraphicsItem*> texts = label.childItems();
    const auto* text
        = texts.isEmpty() ? nullptr : dynamic_cast<const QGraphicsSimpleTextItem*>(texts.front());
    return text != nullptr ? text->text() : QString();
}

void TSweepPolarView::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    ShowPointedValues(*this, *event, PointNear(event->position()),
        [this](const TPointedValue& pointed) { return ValuesText(pointed); });
}

void TSweepPolarView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}
