#pragma once

// The words of the chart's captions in the program's language, read when a
// flight is painted: the launch values and the results beside the body's
// name, the notice that replaces a trajectory of too few points, and the
// labels of the axes and of the finish.

#include <QString>

struct TChartCaptions {
    // The launch values, in the middle column.
    QString LaunchSpeed;
    QString LaunchAngle;
    QString ContactHeight;
    // The results, in the right column.
    QString ApexHeight;
    QString FlightTime;
    QString Range;
    // Instead of a trajectory too coarse to draw: the point count, then the advice.
    QString TooFewPoints;
    QString LowerTheTolerance;
    // After a height on the height axis, and the launch level's whole label.
    QString MetresSuffix;
    QString LaunchLevel;
    // Under the finish on the time axis, and above it.
    QString Seconds;
    QString Finish;
};

TChartCaptions ChartCaptions();
