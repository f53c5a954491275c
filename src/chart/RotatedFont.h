#pragma once

// The chart's rotated captions: a font described as the drawing surface
// takes it, with its escapement in tenths of a degree.

#include <QString>

class TCanvas;

// Gives the canvas a font of the given cell height in pixels, rotated
// counter-clockwise by angle degrees, until its next font change.
void SetRotatedFont(TCanvas& canvas, int height, const QString& face, float angle);
