#pragma once

// The trajectory chart drawn on the image control from the flight record.
//
// Data flow: a run fills the flight record and its trace list, clears the
// chart and calls Draw; Draw scales flight time to columns and height to
// rows of the plot box, writes the captions, draws the trajectory, the
// surface polygon under it and, through DrawAxes, the marks and labels.

#include <QColor>
#include <QPoint>
#include <QString>
#include <vector>

#include "CalcAsteroid.h"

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

class TAstGraph {
public:
    TAstGraph(TImage* image, TVtoH* flightRec);

    TImage* Image;               // not owned
    TVtoH* FlightRec;            // not owned, only read
    int PlotWidth;               // image width - 70 - 40 at creation
    int PlotHeight;              // image height - 60 - 50 at creation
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

    // The whole picture of a finished flight, on an image already cleared.
    void Draw();
    // Time marks, height axis with its labels, start and finish squares.
    void DrawAxes();

private:
    // Height of the bottom row of the box: the contact height when below 0.
    Real BottomLevel() const;
    int ImageWidth() const;
    void WalkTrajectory(TTraceList& trace, int ys, int yf);
    void CloseSurface(int n, int ys, int xf, int yf);
    void DrawTimeMarks(TTraceList& trace);
    void DrawHeightAxis(int d);
    void DrawSquares(TTraceList& trace, int d);
};
