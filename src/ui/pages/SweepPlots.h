#pragma once

// The plots of the page "Угол и скорость", drawn into a chart of Qt Charts:
// the curves of one quantity against the swept angle or speed (the model,
// the round body, the points whose swept value was flown at its bound, the best angles,
// the current value), and the model's family of paths. Each colour means
// one thing on the page: the model's blue and the round body's orange only
// on the curves, red the points flown at a bound, the text's colour the
// marks, and the family of paths in shades of violet.

#include <QColor>

#include "Sweep.h"
#include "SweepPlotView.h"
#include "SweepQuantity.h"

class QChart;

// The colours of a plot: its text's, and whether the palette is dark.
struct TPlotColours {
    QColor Text;
    bool Dark = false;
};

// Takes every series and axis off the chart and frees them.
void ClearPlot(QChart& chart);

// The curves of quantity; current is the angle (or speed) of the fields,
// marked by a dotted line.
TPlotAxes PlotCurves(QChart& chart, const TSweep& sweep, TSweepQuantity quantity, Real current,
    const TPlotColours& colours);

// Height against distance for each path of the family that came down, in
// shades from light to dark as the angle (or speed) grows.
TPlotAxes PlotPaths(QChart& chart, const TSweep& sweep, const TPlotColours& colours);
