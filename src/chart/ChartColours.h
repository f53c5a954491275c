#pragma once

// Colours of the trajectory chart: the background the window clears it
// with, and the inks of its captions, trajectory, surface and marks.

#include <QColor>

inline const QColor ChartBackground(200, 240, 255);
inline const QColor ChartBlack(0, 0, 0);
inline const QColor ChartBlue(0, 0, 255);
inline const QColor ChartGreen(0, 128, 0);
inline const QColor ChartRed(255, 0, 0);
inline const QColor ChartSilver(192, 192, 192);
