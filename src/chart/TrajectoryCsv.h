#pragma once

// The drawn trajectory as a table for other programs: a header line, then one
// line per trace point with its time (s), horizontal distance (m: time times
// the horizontal launch speed) and height (m), separated by commas. UTF-8,
// the decimal point always a point, each number the shortest text that reads
// back as exactly the same 80-bit value (up to 21 significant digits).

#include <QByteArray>

struct TChartDrawing;

QByteArray TrajectoryCsv(const TChartDrawing& drawing);
