#pragma once

// Where the time labels under the plot box stand. A label runs downwards
// from its mark's column, 12 rows below the box's bottom row. A label whose
// ink would reach the image's last row moves up to end one row above it.
// When a label moved up would reach the box's bottom row, all labels take
// the next smaller font height at which every one fits; while the inks of
// neighbours would touch, every second label is left out. The tick marks
// are not affected.

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// Cell height in pixels of the labels' font as designed, and the smallest
// one they are made; a label that fits at none is left out.
inline constexpr int DesignedTimeLabelHeight = 12;
inline constexpr int SmallestTimeLabelHeight = 7;
// Rows between the box's bottom row and the top of a label's cell.
inline constexpr int TimeLabelDrop = 12;

struct TTimeMark {
    int X = 0; // column of the mark
    QString Text;
};

struct TPlacedTimeLabel {
    int X = 0; // where the label is drawn: the upper left corner of its cell
    int Y = 0; // in its own (downward) direction
    QString Text;
};

struct TTimeLabelLayout {
    int FontHeight = DesignedTimeLabelHeight;
    std::vector<TPlacedTimeLabel> Labels;
};

// The ink of a text drawn at (0, 0) in the labels' font of a cell height.
using TTimeLabelInk = std::function<QRect(const QString& text, int fontHeight)>;

// axisRow: the box's bottom row; imageHeight: the image's logical height.
TTimeLabelLayout LayOutTimeLabels(
    const std::vector<TTimeMark>& marks, int axisRow, int imageHeight, const TTimeLabelInk& inkOf);
