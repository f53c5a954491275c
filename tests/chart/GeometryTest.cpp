#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "ChartTestSupport.h"

namespace {

using GeometryTest = TChartTest;

TEST_F(GeometryTest, PlotBoxOfTheWindowsImage)
{
    EXPECT_EQ(graph->PlotWidth, 569);
    EXPECT_EQ(graph->PlotHeight, 394);
    EXPECT_EQ(graph->ScaleX, 0);
    EXPECT_EQ(graph->ScaleY, 0);
    EXPECT_TRUE(graph->Surface.empty());
}

TEST_F(GeometryTest, TimeToColumnTruncatesTowardZero)
{
    flight.FlightTime = 8;
    graph->CalcScaleX();
    EXPECT_EQ(graph->ScaleX, 569 / Real(8));
    const struct {
        Real time;
        int column;
    } cases[] = { { 0, 70 }, { 4, 354 }, { 8, 639 }, { 0.01L, 70 }, { -0.01L, 70 }, { -1, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(graph->TimeToX(c.time), c.column) << "time " << double(c.time);
}

TEST_F(GeometryTest, NegativeFlightTimeStillGivesAPositiveScale)
{
    flight.FlightTime = -8;
    graph->CalcScaleX();
    EXPECT_EQ(graph->ScaleX, 569 / Real(8));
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

class HeightToRowTest : public TChartTest, public testing::WithParamInterface<THeightScale> { };

TEST_P(HeightToRowTest, MeasuresFromTheBottomLevel)
{
    const THeightScale& s = GetParam();
    flight.ContactHeight = s.contactHeight;
    flight.ApexHeight = s.apexHeight;
    graph->CalcScaleY();
    EXPECT_EQ(graph->ScaleY, s.scale);
    for (const THeightCase& c : s.rows)
        EXPECT_EQ(graph->HeightToY(c.height), c.row) << "height " << double(c.height);
}

INSTANTIATE_TEST_SUITE_P(Chart, HeightToRowTest,
    testing::Values(
        THeightScale { "ContactBelowLaunch", -100, 294, 1,
            { { 294, 60 }, { 0, 354 }, { -100, 454 }, { 10.7L, 344 }, { -100.5L, 454 } } },
        THeightScale { "ContactAboveLaunch", 20, 197, 2, { { 0, 454 }, { 20, 414 }, { 197, 60 } } },
        THeightScale { "FlatFlight", 0, 0, 0, { { 0, 454 }, { 1e6L, 454 }, { -1e6L, 454 } } }),
    [](const testing::TestParamInfo<THeightScale>& info) { return info.param.name; });

TEST_F(GeometryTest, ZeroFlightTimeLeavesTheScaleAtZero)
{
    graph->ScaleX = 3;
    flight.FlightTime = 0;
    graph->CalcScaleX();
    EXPECT_EQ(graph->ScaleX, 0);
    EXPECT_EQ(graph->TimeToX(0), 70);
    EXPECT_EQ(graph->TimeToX(1e9L), 70);
}

TEST_F(GeometryTest, PixelsBeyondThe32BitRangeAreHeldAtItsBounds)
{
    flight.FlightTime = 1e-30L;
    flight.ApexHeight = 1e-30L;
    graph->CalcScaleX();
    graph->CalcScaleY();
    EXPECT_EQ(graph->TimeToX(1), INT_MAX);
    EXPECT_EQ(graph->TimeToX(-1), INT_MIN + 70);
    EXPECT_EQ(graph->HeightToY(1), 454 - INT_MAX);
    EXPECT_EQ(graph->HeightToY(-1), INT_MAX);
    graph->ScaleX = std::numeric_limits<Real>::infinity();
    EXPECT_EQ(graph->TimeToX(0), 70);
}

TEST_F(GeometryTest, SurfacePointOutsideTheArrayChangesNothing)
{
    graph->Surface.resize(3);
    graph->SetSurfacePoint(1, 5, 6);
    graph->SetSurfacePoint(-1, 7, 8);
    graph->SetSurfacePoint(3, 9, 10);
    EXPECT_EQ(graph->Surface, (std::vector<QPoint> { { 0, 0 }, { 5, 6 }, { 0, 0 } }));
}

} // namespace
