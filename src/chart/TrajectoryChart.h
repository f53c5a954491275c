#pragma once

// The trajectory chart drawn on the image control from a flight and its
// trace.
//
// Data flow: the window clears the chart and calls Draw with a run's flight
// and trace; Draw scales flight time to columns and height to rows of the
// plot box, writes the captions, draws the trajectory, the surface polygon
// under it and, through DrawAxes, the marks and labels.
//
// Draw keeps a copy of what it drew (the flight, its trace points and the
// generator's state before the drawing), so that the chart can be drawn
// again when the image changes size, with the same bumps.

#include <QColor>
#include <QMetaObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Flight.h"
#include "Trace.h"

class TImage;

// Colours of the chart.
inline const QColor ChartBackground(200, 240, 255);
inline const QColor ChartBlack(0, 0, 0);
inline const QColor ChartBlue(0, 0, 255);
inline const QColor ChartGreen(0, 128, 0);
inline const QColor ChartRed(255, 0, 0);
inline const QColor ChartSilver(192, 192, 192);

// Margins of the plot box inside the image, in pixels.
inline constexpr int PlotLeft = 70;
inline constexpr int PlotRight = 40;
inline constexpr int PlotTop = 60;
inline constexpr int PlotBottom = 50;

// Room kept between a caption and the right edge of the image.
inline constexpr int EdgeMargin = 4;

// What one Draw drew.
struct TChartDrawing {
    TFlight Flight;                 // the flight as drawn
    bool WithTrace = false;         // a trace was given
    TTrace Points;                  // its points in order
    std::uint32_t RandomBefore = 0; // the generator's state before the drawing
    QColor Background;              // colour of the last clearing before it
};

class TTrajectoryChart {
public:
    // The steps below Draw read flight between drawings (none: a flight
    // that has not been flown).
    explicit TTrajectoryChart(TImage* image, const TFlight* flight = nullptr);
    ~TTrajectoryChart();
    TTrajectoryChart(const TTrajectoryChart&) = delete;
    TTrajectoryChart& operator=(const TTrajectoryChart&) = delete;

    TImage* Image;               // not owned
    const TFlight* FlightRec;    // not owned, only read
    int PlotWidth;               // image width - 70 - 40
    int PlotHeight;              // image height - 60 - 50
    Real ScaleX = 0;             // pixels per second
    Real ScaleY = 0;             // pixels per metre
    std::vector<QPoint> Surface; // vertices of the surface polygon

    // Pixel column of a time and pixel row of a height; products are
    // truncated toward zero and held in the 32-bit range.
    int TimeToX(Real time) const;
    int HeightToY(Real height) const;
    void CalcScaleX();
    void CalcScaleY();
    // Vertex i := (x, y); an index outside Surface changes nothing.
    void SetSurfacePoint(int i, int x, int y);

    // caption + " = " + value in fixed point with 4 decimals.
    QString FormatValue(const QString& caption, Real value) const;
    // The six captions of the launch values and the results.
    void DrawParameters();
    void ClearChart(const QColor& color);
    // One caption in column 0, 1 or 2 (greater counts as 2) and row 0 and up.
    void DrawTextRow(int column, int row, const QString& text, const QColor& color, bool bold);
    int DrawName(const QString& name);

    // The whole picture of a finished flight, on an image already cleared;
    // without a trace only the body's name.
    void Draw(const TFlight& flight, const TTrace* trace);
    // Time marks, height axis with its labels, start and finish squares.
    void DrawAxes();

    // Gives the image the widget's size and ratio, if it has not got them,
    // and draws again what it showed. Called when the widget's size settles.
    void FitImage();
    // The same for a given logical size and device pixel ratio. The
    // generator draws the drawing's bumps again and is then put back to
    // the state it had before.
    void Fit(QSize size, qreal ratio);

    // The last Draw, kept also after a later clearing; none before the first.
    const TChartDrawing* LastDrawing() const;

private:
    // The record being drawn: the flight record, or a kept drawing's copy.
    const TFlight& Record() const;
    // Height of the bottom row of the box: the contact height when below 0.
    Real BottomLevel() const;
    int ImageWidth() const;
    int ImageHeight() const;
    void FollowPicture();
    void KeepDrawing(const TFlight& flight, const TTrace* trace);
    void DrawAgain();
    void Paint();
    void WalkTrajectory(const TTrace& trace, int ys, int yf);
    void CloseSurface(int n, int ys, int xf, int yf);
    void ForEachTimeMark(
        const TTrace& trace, const std::function<void(int x, Real time)>& mark) const;
    void DrawTimeTicks(const TTrace& trace);
    void DrawTimeLabels(const TTrace& trace);
    void DrawHeightAxis(int d);
    void DrawSquares(const TTrace& trace, int d);
    // Column at which a text of the given width starts when it should start
    // at wanted: moved left as far as needed to end before the margin.
    int FittedColumn(int wanted, int width) const;

    // What the image shows: nothing yet, the last clearing, or lastDrawing.
    enum class TShown { Nothing, Clearing, Drawing };
    TShown shown = TShown::Nothing;
    QColor background = Qt::white; // colour of the last clearing
    std::optional<TChartDrawing> lastDrawing;
    const TFlight* replayed = nullptr;     // the kept drawing's flight while it is painted
    const TTrace* replayedTrace = nullptr; // and its points, if any
    QMetaObject::Connection settled;
};
