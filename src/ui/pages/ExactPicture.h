#pragma once

// Both paths of a run to scale over the body's curved surface, zoomed to
// the flight: the program's model (its recorded points, over the flat
// ground of the launch level, drawn as the tangent at the launch point) and
// the round body's conic (over the surface circle).

#include <QPointF>
#include <QWidget>
#include <vector>

class TExactPicture : public QWidget {
    Q_OBJECT

public:
    explicit TExactPicture(QWidget* parent = nullptr);

    // Points in metres in the launch point's frame: x along the launch
    // level's tangent, y up. The surface is a circle of radius about the
    // point (0, -radius).
    void SetPaths(std::vector<QPointF> model, std::vector<QPointF> roundBody, double radius);
    void Clear();

    const std::vector<QPointF>& ModelPath() const { return model; }
    const std::vector<QPointF>& RoundBodyPath() const { return roundBody; }

    QSize sizeHint() const override { return { 480, 220 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPointF> model;
    std::vector<QPointF> roundBody;
    double radius = 0;
};
