#pragma once

// The face of the chart's captions, "Tahoma", is seldom installed outside
// Windows. Debian's fonts-wine ships a face of the same name and metrics,
// Cyrillic included, in a folder that fontconfig does not scan; this makes
// it known to the program. Without it a narrow installed face stands in, so
// that the captions keep about the widths they were laid out for.

#include <QString>

inline const QString ChartFace = QStringLiteral("Tahoma");

// Called once at start, before anything is drawn; later calls do nothing.
void LoadChartFaces();
