#pragma once

// Where one painting of the chart puts a flight: the plot box inside the
// image, its scales, and the vertices of the surface polygon under the
// trajectory. Time runs to the right from the box's left column, height
// upwards from its bottom row, which stands at the contact height when the
// contact surface lies below the launch level and at the launch level
// otherwise.

#include <QPoint>
#include <QSize>
#include <vector>

#include "Real.h"

// Margins of the plot box inside the image, in pixels.
inline constexpr int PlotLeft = 70;
inline constexpr int PlotRight = 40;
inline constexpr int PlotTop = 60;
inline constexpr int PlotBottom = 50;

// value held in the 32-bit range.
int ClampToInt(long long value);
// value + delta, held in the 32-bit range.
int Offset(int value, long long delta);

struct TChartGeometry {
    // No box: the geometry of a chart not painted yet.
    TChartGeometry() = default;
    // The box of a picture of the given logical size, for a flight that
    // ends at contactHeight; no scales yet.
    TChartGeometry(QSize picture, Real contactHeight);

    int PlotWidth = 0;           // picture width - PlotLeft - PlotRight
    int PlotHeight = 0;          // picture height - PlotTop - PlotBottom
    Real BottomLevel = 0;        // height at the box's bottom row
    Real PixelsPerSecond = 0;    // of flight time
    Real PixelsPerMetre = 0;     // of height
    std::vector<QPoint> Surface; // vertices of the surface polygon

    // The scales that fit the flight time into the box's width and the
    // span from the bottom level to the apex into its height; 0 for a span
    // of 0.
    void FitTimeScale(Real flightTime);
    void FitHeightScale(Real apexHeight);

    // Pixel column of a time and pixel row of a height; products are
    // truncated toward zero and held in the 32-bit range.
    int TimeToX(Real time) const;
    int HeightToY(Real height) const;

    // Vertex i := (x, y); an index outside Surface changes nothing.
    void SetSurfacePoint(int i, int x, int y);
};
