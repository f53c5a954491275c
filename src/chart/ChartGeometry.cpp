#include "ChartGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A pixel offset truncated toward zero. A product beyond the 32-bit range
// (a degenerate flight) is held at its bound, and a product that is not a
// number counts as 0, so that the drawing still completes.
long long TruncateToPixels(Real product)
{
    if (std::isnan(product))
        return 0;
    const Real whole = std::trunc(product);
    if (whole > INT_MAX)
        return INT_MAX;
    if (whole < INT_MIN)
        return INT_MIN;
    return static_cast<long long>(whole);
}

} // namespace

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int Offset(int value, long long delta) { return ClampToInt(value + delta); }

TChartGeometry::TChartGeometry(QSize picture, Real contactHeight)
    : PlotWidth(picture.width() - PlotLeft - PlotRight)
    , PlotHeight(picture.height() - PlotTop - PlotBottom)
    , BottomLevel(contactHeight < 0 ? contactHeight : 0)
{
}

void TChartGeometry::FitTimeScale(Real flightTime)
{
    PixelsPerSecond = 0;
    if (flightTime != 0)
        PixelsPerSecond = std::fabs(PlotWidth / flightTime);
}

void TChartGeometry::FitHeightScale(Real apexHeight)
{
    PixelsPerMetre = 0;
    const Real span = apexHeight - BottomLevel;
    if (span != 0)
        PixelsPerMetre = std::fabs(PlotHeight / span);
}

int TChartGeometry::TimeToX(Real time) const
{
    return ClampToInt(TruncateToPixels(time * PixelsPerSecond) + PlotLeft);
}

int TChartGeometry::HeightToY(Real height) const
{
    return ClampToInt(static_cast<long long>(PlotHeight + PlotTop)
        - TruncateToPixels((height - BottomLevel) * PixelsPerMetre));
}

void TChartGeometry::SetSurfacePoint(int i, int x, int y)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Surface.size())
        return;
    Surface[i] = QPoint(x, y);
}
