#include "ExactPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 12;

// The box of both paths and of the ground under them.
QRectF FlightBox(const std::vector<QPointF>& model, const std::vector<QPointF>& roundBody)
{
    double left = 0, right = 0, bottom = 0, top = 0;
    for (const auto* path : { &model, &roundBody })
        for (const QPointF& point : *path) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            bottom = std::min(bottom, point.y());
            top = std::max(top, point.y());
        }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

QPolygonF Mapped(const std::vector<QPointF>& points, const QTransform& toScreen)
{
    QPolygonF polygon;
    for (const QPointF& point : points)
        polygon << toScreen.map(point);
    return polygon;
}

} // namespace

TExactPicture::TExactPicture(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(120);
    setAccessibleName(tr("Траектории модели и шарового тела"));
    setAccessibleDescription(
        tr("Полет модели над плоской поверхностью и полет над шаровым телом, в масштабе"));
}

void TExactPicture::SetPaths(
    std::vector<QPointF> modelPath, std::vector<QPointF> roundBodyPath, double bodyRadius)
{
    model = std::move(modelPath);
    roundBody = std::move(roundBodyPath);
    radius = bodyRadius;
    update();
}

void TExactPicture::Clear() { SetPaths({}, {}, 0); }

void TExactPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (model.empty() && roundBody.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF flight = FlightBox(model, roundBody);
    const double border = 0.02 * std::max(flight.width(), flight.height()) + 1;
    const QRectF box = flight.marginsAdded(QMarginsF(border, border, border, border));
    const QRectF area = QRectF(rect()).adjusted(Margin, Margin + 16, -Margin, -Margin);
    // One scale for both axes: the picture is to scale.
    const double scale = std::min(area.width() / box.width(), area.height() / box.height());
    QTransform toScreen;
    toScreen.translate(area.center().x(), area.center().y());
    toScreen.scale(scale, -scale);
    toScreen.translate(-box.center().x(), -box.center().y());

    // The ground: the flat launch level and the body's surface under the flight.
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(QPen(text, 1, Qt::DotLine));
    painter.drawLine(toScreen.map(QPointF(box.left(), 0)), toScreen.map(QPointF(box.right(), 0)));
    painter.setPen(QPen(text, 1));
    QPolygonF surface;
    const double leftAngle = std::asin(std::clamp(box.left() / radius, -1.0, 1.0));
    const double rightAngle = std::asin(std::clamp(box.right() / radius, -1.0, 1.0));
    for (int i = 0; i <= 200; ++i) {
        const double angle = leftAngle + (rightAngle - leftAngle) * i / 200;
        surface << toScreen.map(
            QPointF(radius * std::sin(angle), radius * std::cos(angle) - radius));
    }
    painter.drawPolyline(surface);

    const QColor modelColour = palette().color(QPalette::Highlight);
    const QColor roundBodyColour(220, 90, 40);
    painter.setPen(QPen(modelColour, 2));
    painter.drawPolyline(Mapped(model, toScreen));
    painter.setPen(QPen(roundBodyColour, 2, Qt::DashLine));
    painter.drawPolyline(Mapped(roundBody, toScreen));

    const QString modelLegend = tr("— модель (плоская поверхность)");
    painter.setPen(modelColour);
    painter.drawText(Margin, Margin + 10, modelLegend);
    painter.setPen(roundBodyColour);
    painter.drawText(Margin + fontMetrics().horizontalAdvance(modelLegend) + 3 * Margin,
        Margin + 10, tr("- - шаровое тело"));
}
