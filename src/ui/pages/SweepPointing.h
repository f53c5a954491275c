#pragma once

// The point of a plot nearest the pointer, for the tool tips of the page
// "Угол и скорость" (a plot over the angle or the speed, or the polar plot
// over the azimuth).

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QChartView;
class QMouseEvent;
class QXYSeries;

// A series with this property set true shows no values at the pointer
// (a mark drawn across the plot).
inline constexpr char WithoutValuesAtPointer[] = "withoutValuesAtPointer";

// A point of a series and where it is in the view.
struct TPointedValue {
    const QXYSeries* Series = nullptr;
    QPointF Value;
    QPointF Position; // in the viewport's pixels
};

// The point of the view's visible series nearest position (viewport pixels),
// within radius pixels and inside the plot area.
std::optional<TPointedValue> NearestPoint(const QChartView& view, QPointF position, double radius);

// What both views of the page share: antialiased, named for screen readers,
// reached by Tab, following the pointer for its tool tips, a plot without
// rounded corners or wide margins whose numbers follow the locale.
void DressSweepView(QChartView& view, const QString& name, const QString& description);

// The tool tip of the pointer moving over the view without a button held:
// the text of the point it points at, or none.
void ShowPointedValues(QChartView& view, const QMouseEvent& event,
    const std::optional<TPointedValue>& pointed,
    const std::function<QString(const TPointedValue&)>& text);
