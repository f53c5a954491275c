#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "ChartGeometry.h"
#include "ChartTestSupport.h"

namespace {

// The geometry of a painting on the window's image.
TChartGeometry WindowGeometry(Real contactHeight = 0)
{
    return TChartGeometry(QSize(679, 504), contactHeight);
}

using PainterGeometry = TChartTest;

TEST_F(PainterGeometry, PlotBoxOfTheWindowsImage)
{
    const TTrajectoryPainter painter = Painter();
    const TChartGeometry& geometry = painter.Geometry();
    EXPECT_EQ(geometry.PlotWidth, 569);
    EXPECT_EQ(geometry.PlotHeight, 394);
    EXPECT_EQ(geometry.PixelsPerSecond, 0);
    EXPECT_EQ(geometry.PixelsPerMetre, 0);
    EXPECT_TRUE(geometry.Surface.empty());
}

TEST(GeometryTest, TimeToColumnTruncatesTowardZero)
{
    TChartGeometry geometry = WindowGeometry();
    geometry.FitTimeScale(8);
    EXPECT_EQ(geometry.PixelsPerSecond, 569 / Real(8));
    const struct {
        Real time;
        int column;
    } cases[] = { { 0, 70 }, { 4, 354 }, { 8, 639 }, { 0.01L, 70 }, { -0.01L, 70 }, { -1, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(geometry.TimeToX(c.time), c.column) << "time " << double(c.time);
}

TEST(GeometryTest, NegativeFlightTimeStillGivesAPositiveScale)
{
    TChartGeometry geometry = WindowGeometry();
    geometry.FitTimeScale(-8);
    EXPECT_EQ(geometry.PixelsPerSecond, 569 / Real(8));
}

struct THeightCase {
    Real height;
    int row;
};

struct THeightScale {
    const char* name;
    Real contactHeight, apexHeight, scale;
    std::vector<THeightCase> rows;
};

class HeightToRowTest : public testing::TestWithParam<THeightScale> { };

TEST_P(HeightToRowTest, MeasuresFromTheBottomLevel)
{
    const THeightScale& s = GetParam();
    TChartGeometry geometry = WindowGeometry(s.contactHeight);
    geometry.FitHeightScale(s.apexHeight);
    EXPECT_EQ(geometry.PixelsPerMetre, s.scale);
    for (const THeightCase& c : s.rows)
        EXPECT_EQ(geometry.HeightToY(c.height), c.row) << "height " << double(c.height);
}

INSTANTIATE_TEST_SUITE_P(Chart, HeightToRowTest,
    testing::Values(
        THeightScale { "ContactBelowLaunch", -100, 294, 1,
            { { 294, 60 }, { 0, 354 }, { -100, 454 }, { 10.7L, 344 }, { -100.5L, 454 } } },
        THeightScale { "ContactAboveLaunch", 20, 197, 2, { { 0, 454 }, { 20, 414 }, { 197, 60 } } },
        THeightScale { "FlatFlight", 0, 0, 0, { { 0, 454 }, { 1e6L, 454 }, { -1e6L, 454 } } }),
    [](const testing::TestParamInfo<THeightScale>& info) { return info.param.name; });

TEST(GeometryTest, ZeroFlightTimeLeavesTheScaleAtZero)
{
    TChartGeometry geometry = WindowGeometry();
    geometry.PixelsPerSecond = 3;
    geometry.FitTimeScale(0);
    EXPECT_EQ(geometry.PixelsPerSecond, 0);
    EXPECT_EQ(geometry.TimeToX(0), 70);
    EXPECT_EQ(geometry.TimeToX(1e9L), 70);
}

TEST(GeometryTest, PixelsBeyondThe32BitRangeAreHeldAtItsBounds)
{
    TChartGeometry geometry = WindowGeometry();
    geometry.FitTimeScale(1e-30L);
    geometry.FitHeightScale(1e-30L);
    EXPECT_EQ(geometry.TimeToX(1), INT_MAX);
    EXPECT_EQ(geometry.TimeToX(-1), INT_MIN + 70);
    EXPECT_EQ(geometry.HeightToY(1), 454 - INT_MAX);
    EXPECT_EQ(geometry.HeightToY(-1), INT_MAX);
    geometry.PixelsPerSecond = std::numeric_limits<Real>::infinity();
    EXPECT_EQ(geometry.TimeToX(0), 70);
}

TEST(GeometryTest, SurfacePointOutsideTheArrayChangesNothing)
{
    TChartGeometry geometry = WindowGeometry();
    geometry.Surface.resize(3);
    geometry.SetSurfacePoint(1, 5, 6);
    geometry.SetSurfacePoint(-1, 7, 8);
    geometry.SetSurfacePoint(3, 9, 10);
    EXPECT_EQ(geometry.Surface, (std::vector<QPoint> { { 0, 0 }, { 5, 6 }, { 0, 0 } }));
}

} // namespace
