#pragma once

// A plot of the page "Угол и скорость" on the screen: a chart view that
// shows the values of the point nearest the pointer, zooms in by a frame
// drawn with the mouse and out by the right button, never beyond the whole
// plot, keeps its ticks at round numbers at every zoom, can keep a metre
// as long across as up, and asks for its picture to be copied on Ctrl+C.

#include <QChartView>
#include <QPointer>
#include <optional>

#include "PlotScale.h"
#include "SweepPointing.h"

class QValueAxis;

// The axes of a drawn plot and the ranges of its data.
struct TPlotAxes {
    QValueAxis* X = nullptr;
    QValueAxis* Y = nullptr;
    TAxisUnit XUnit = TAxisUnit::Plain;
    TAxisRange XData;
    TAxisRange YData;
    // The whole plot's x range is the data's exactly (not widened to whole steps).
    bool ExactX = false;
};

class TSweepPlotView : public QChartView {
    Q_OBJECT

public:
    // How far from the pointer a point still shows its values, in pixels.
    static constexpr double PointingRadius = 10;

    TSweepPlotView(const QString& name, const QString& description);

    // The axes of the plot just drawn; the whole plot is shown.
    void SetAxes(const TPlotAxes& axes);
    // With equal scale the whole plot widens along one axis so that a unit
    // spans as many pixels across as up, and so does every zoom.
    void SetEqualScale(bool equal);
    bool EqualScale() const { return equalScale; }

    void ShowWhole();
    // Twice the span about the middle of the view, within the whole plot.
    void ZoomOut();
    bool Zoomed() const { return zoomed; }
    TAxisRange WholeX() const { return wholeX; }
    TAxisRange WholeY() const { return wholeY; }

    // The point nearest position (viewport pixels) within PointingRadius.
    std::optional<TPointedValue> PointNear(QPointF position) const;
    // The text of the tool tip of a point: its series and both values.
    QString ValuesText(const TPointedValue& pointed) const;

signals:
    void CopyRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitWhole();
    void ShowRanges(TAxisRange x, TAxisRange y);
    void KeepZoomWithinWhole();
    void UpdateTicks();
    void FollowPlotArea();

    QPointer<QValueAxis> xAxis;
    QPointer<QValueAxis> yAxis;
    TPlotAxes axes;
    TAxisRange wholeX;
    TAxisRange wholeY;
    bool equalScale = false;
    bool zoomed = false;
    bool settingRanges = false; // the view's or the chart's own zoom is setting the ranges
    bool plotAreaChangedMeanwhile = false;
    int fittingPasses = 0; // plot area changes answered since the last user action
};
