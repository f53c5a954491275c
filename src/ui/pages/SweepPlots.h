#pragma once

// The plots of the page "Угол и скорость", drawn into a chart of Qt Charts:
// the curves of one quantity against the swept angle or speed (the model,
// the round body, the points flown at a corrected bound, the best angles,
// the current value), and the family of paths. Every series shows its
// values at the pointer.

#include <QColor>

#include "Sweep.h"

class QChart;

enum class TSweepQuantity { Range, FlightTime, ApexHeight };

// Takes every series and axis off the chart and frees them.
void ClearPlot(QChart& chart);

// The curves of quantity; current is the angle (or speed) of the fields,
// marked by a line in markColour.
void PlotCurves(QChart& chart, const TSweep& sweep, TSweepQuantity quantity, Real current,
    const QColor& markColour);

// Height against distance for each path of the family that came down.
void PlotPaths(QChart& chart, const TSweep& sweep);
