#pragma once

// The trajectory chart drawn on the image control from the flight record.

#include <QColor>
#include <QPoint>
#include <QString>
#include <vector>

#include "CalcAsteroid.h"

class TImage;

class TAstGraph {
public:
    TAstGraph(TImage* image, TVtoH* flightRec);

    void ClearChart(const QColor& color);
    void Draw();

    // (the remaining members: see the chart's own documentation)
};
