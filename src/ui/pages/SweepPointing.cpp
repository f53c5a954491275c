#include "SweepPointing.h"

#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QXYSeries>
#include <cmath>

std::optional<TPointedValue> NearestPoint(const QChartView& view, QPointF position, double radius)
{
    std::optional<TPointedValue> nearest;
    double nearestDistance = radius;
    QChart* plot = view.chart();
    const QRectF area = plot->plotArea();
    for (QAbstractSeries* abstract : plot->series()) {
        const auto* series = qobject_cast<const QXYSeries*>(abstract);
        if (series == nullptr || !series->isVisible()
            || series->property(WithoutValuesAtPointer).toBool())
            continue;
        for (const QPointF& value : series->points()) {
            const QPointF inChart = plot->mapToPosition(value, abstract);
            if (!area.contains(inChart))
                continue;
            const QPointF inView = view.mapFromScene(plot->mapToScene(inChart));
            const double distance
                = std::hypot(inView.x() - position.x(), inView.y() - position.y());
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = TPointedValue { series, value, inView };
            }
        }
    }
    return nearest;
}

void ShowPointedValues(QChartView& view, const QMouseEvent& event,
    const std::optional<TPointedValue>& pointed,
    const std::function<QString(const TPointedValue&)>& text)
{
    if (event.buttons() != Qt::NoButton)
        return;
    if (pointed)
        QToolTip::showText(event.globalPosition().toPoint(), text(*pointed), view.viewport());
    else
        QToolTip::hideText();
}

void DressSweepView(QChartView& view, const QString& name, const QString& description)
{
    view.setRenderHint(QPainter::Antialiasing);
    view.setAccessibleName(name);
    view.setAccessibleDescription(description);
    view.setFocusPolicy(Qt::StrongFocus);
    view.viewport()->setAccessibleName(name);
    view.viewport()->setMouseTracking(true);
    view.setMinimumHeight(150);
    QChart* plot = view.chart();
    plot->setLocalizeNumbers(true);
    plot->setMargins(QMargins(2, 2, 2, 2));
    plot->setBackgroundRoundness(0);
}
