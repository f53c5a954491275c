// The sweep over the launch angle or speed: each point is the speed-mode run
// of its value bit for bit, on the pool as one after another; the best
// angles are those of searches and grids of the test's own; a stop ends it.
// No window: the fields are those the window holds after a body is chosen.

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#include "ExactSolutions.h"
#include "Integration.h"
#include "LocaleNumbers.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "SameFlight.h"
#include "ScopedLocale.h"
#include "SpeedModeRun.h"
#include "Sweep.h"
#include "X87Precision.h"

namespace {

// Vesta's fields at the window's angle and contact height and the speed.
TRunFields VestaFields(const char* speed)
{
    TRunFields request;
    request.Angle = QStringLiteral("45");
    request.ContactHeight = QStringLiteral("0");
    request.RequestedSpeed = QString::fromLatin1(speed);
    request.RequestedRange = QStringLiteral("5000");
    return CatalogueFields(0, request);
}

TSweepRequest Request(const TRunFields& fields, TSweepOver over)
{
    const std::optional<TSweepRequest> request = DefaultSweep(fields, over);
    EXPECT_TRUE(request.has_value());
    return request.value_or(TSweepRequest {});
}

TSweep Sweep(const TSweepRequest& request, TTableExecution execution = TTableExecution::Parallel)
{
    TRunControl control;
    return ComputeSweep(request, control, execution);
}

// The speed-mode run with the swept field typed as the point's text.
TFlight RunAt(const TSweepRequest& request, Real value)
{
    TRunFields fields = request.Fields;
    (request.Over == TSweepOver::Angle ? fields.Angle : fields.RequestedSpeed) = NumberText(value);
    TSilentSink sink;
    TRunControl control;
    TFlight flight;
    TRunReport report;
    EXPECT_TRUE(RunSpeedModeWith(fields, flight, sink, false, control, report));
    EXPECT_EQ(report.Outcome, TRunOutcome::Flown);
    return report.Flight;
}

// The launch of the sweep's first point at another angle (degrees).
TExactLaunch LaunchAt(const TSweep& sweep, Real degrees)
{
    const TFlight& flight = sweep.Points.front().Flight;
    return { flight.Mass, flight.Radius, flight.LaunchSpeed, (degrees * Pi) / 180,
        flight.ContactHeight };
}

// The greatest range of a closed form over every angle from 1 to 89.99
// degrees, by golden sections for a fixed number of rounds.
template <typename TFly> Real GoldenSectionBest(TFly fly)
{
    const auto range = [&fly](Real degrees) {
        const TExactFlight flight = fly(degrees);
        return flight.Outcome == TExactOutcome::Flown ? flight.Range : Real(0);
    };
    const Real ratio = (std::sqrt(5.0L) - 1) / 2;
    Real low = 1;
    Real high = 89.99L;
    for (int round = 0; round < 120; ++round) {
        const Real left = high - ratio * (high - low);
        const Real right = low + ratio * (high - low);
        if (range(left) < range(right))
            low = left;
        else
            high = right;
    }
    return (low + high) / 2;
}

} // namespace

class SweepTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        locale = std::make_unique<TScopedLocale>(
            GetParam() ? TScopedLocale::Comma() : TScopedLocale::Point());
        UseFullPrecision();
    }
    void TearDown() override { locale.reset(); }

    std::unique_ptr<TScopedLocale> locale;
};

TEST_P(SweepTest, DefaultsSpanTheWholeRangeWithTheEndsIncluded)
{
    struct TCase {
        const char* name;
        TSweepOver over;
        int points;
        Real from;
        Real to;
    };
    // The speed up to what the speed mode flies for a speed beyond its bound:
    // the value it puts into the speed field, which flies unchanged.
    const TRunFields tooFast = VestaFields("1000");
    TFlight flight;
    TRecordingSink sink;
    ASSERT_TRUE(PrepareSpeedRun(tooFast, flight, sink));
    ASSERT_EQ(sink.Corrections.size(), 1u);
    const TCase cases[] = {
        { "angle", TSweepOver::Angle, 90, 1, 89.99L },
        { "speed", TSweepOver::Speed, 100, 1, sink.Corrections.front().Shown },
        { "azimuth", TSweepOver::Azimuth, 72, 0, 355 },
    };
    const TRunFields fields = VestaFields("50");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TSweepRequest request = Request(fields, c.over);
        ASSERT_EQ(request.Points, c.points);
        EXPECT_EQ(NumberText(SweepValue(request, 0)), NumberText(c.from));
        EXPECT_EQ(NumberText(SweepValue(request, c.points - 1)), NumberText(c.to));
        const Real spacing = (c.to - c.from) / (c.points - 1);
        for (int index = 1; index < c.points; ++index)
            EXPECT_NEAR(
                static_cast<double>(SweepValue(request, index) - SweepValue(request, index - 1)),
                static_cast<double>(spacing), static_cast<double>(spacing) * 1e-12);
    }
}

TEST_P(SweepTest, EveryPointIsTheSpeedModeRunOfItsValue)
{
    for (const TSweepOver over : { TSweepOver::Angle, TSweepOver::Speed }) {
        SCOPED_TRACE(over == TSweepOver::Angle ? "angle" : "speed");
        const TSweepRequest request = Request(VestaFields("200"), over);
        const TSweep sweep = Sweep(request);
        ASSERT_EQ(sweep.Points.size(), static_cast<std::size_t>(request.Points));
        for (int index = 0; index < request.Points; ++index) {
            SCOPED_TRACE(index);
            const TComparisonRow& point = sweep.Points[index];
            ASSERT_TRUE(point.Flown());
            const TFlight run = RunAt(request, SweepValue(request, index));
            EXPECT_TRUE(SameBits(point.Flight.Range, run.Range));
            EXPECT_TRUE(SameBits(point.Flight.FlightTime, run.FlightTime));
            EXPECT_TRUE(SameBits(point.Flight.ApexHeight, run.ApexHeight));
            EXPECT_EQ(point.Flight.StepCount, run.StepCount);
        }
    }
}

TEST_P(SweepTest, ParallelSweepIsTheSequentialOne)
{
    const TRunFields fields = VestaFields("200");
    for (const TSweepOver over : { TSweepOver::Angle, TSweepOver::Speed }) {
        SCOPED_TRACE(over == TSweepOver::Angle ? "angle" : "speed");
        const TSweepRequest request = Request(fields, over);
        const TSweep parallel = Sweep(request, TTableExecution::Parallel);
        const TSweep sequential = Sweep(request, TTableExecution::Sequential);
        EXPECT_EQ(SweepCsv(parallel), SweepCsv(sequential));
        EXPECT_EQ(BestAngleLines(parallel), BestAngleLines(sequential));
        ASSERT_EQ(parallel.Family.size(), sequential.Family.size());
        for (std::size_t index = 0; index < parallel.Family.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_TRUE(SameBits(parallel.Family[index].Value, sequential.Family[index].Value));
            EXPECT_TRUE(parallel.Family[index].Flown);
            EXPECT_EQ(parallel.Family[index].Points, sequential.Family[index].Points);
        }
    }
}

// The model's range grows with height-weakened gravity beyond 45 degrees;
// over a round body the ground falls away and the best angle drops.
TEST_P(SweepTest, BestAnglesAreThoseOfSearchesOverEveryAngle)
{
    const TSweep sweep = Sweep(Request(VestaFields("200"), TSweepOver::Angle));
    ASSERT_TRUE(sweep.BestModel.Found);
    ASSERT_TRUE(sweep.BestRoundBody.Found);
    const Real model = GoldenSectionBest(
        [&](Real degrees) { return ExactModelFlight(LaunchAt(sweep, degrees)); });
    const Real sphere = GoldenSectionBest(
        [&](Real degrees) { return RoundBodyFlight(LaunchAt(sweep, degrees)); });
    EXPECT_NEAR(static_cast<double>(sweep.BestModel.Angle), static_cast<double>(model), 1e-6);
    EXPECT_NEAR(static_cast<double>(sweep.BestRoundBody.Angle), static_cast<double>(sphere), 1e-6);
    EXPECT_NEAR(static_cast<double>(sweep.BestModel.Angle), 52, 0.5);
    EXPECT_NEAR(static_cast<double>(sweep.BestRoundBody.Angle), 32, 0.5);
    const TExactFlight best = RoundBodyFlight(LaunchAt(sweep, sweep.BestRoundBody.Angle));
    EXPECT_TRUE(SameBits(sweep.BestRoundBody.Range, best.Range));
}

// The model's own flights on a fine grid around its best angle: the
// farthest of them lies within a spacing of it, and none flies farther than
// the best by more than the grid's flatness allows.
TEST_P(SweepTest, BestModelAngleIsThatOfAFineGridOfFlights)
{
    const TSweepRequest request = Request(VestaFields("200"), TSweepOver::Angle);
    const TSweep sweep = Sweep(request);
    ASSERT_TRUE(sweep.BestModel.Found);
    const Real spacing = 0.01L;
    Real bestAngle = 0;
    Real bestRange = 0;
    for (int step = -50; step <= 50; ++step) {
        const Real angle = sweep.BestModel.Angle + step * spacing;
        const Real range = RunAt(request, angle).Range;
        if (range > bestRange) {
            bestRange = range;
            bestAngle = angle;
        }
    }
    EXPECT_NEAR(static_cast<double>(bestAngle), static_cast<double>(sweep.BestModel.Angle),
        static_cast<double>(spacing));
    EXPECT_TRUE(SameBits(sweep.BestModel.Range, RunAt(request, sweep.BestModel.Angle).Range));
}

TEST_P(SweepTest, StopBeforeTheStartCancelsEveryPoint)
{
    TRunControl control;
    control.RequestStop();
    std::atomic<int> finished = 0;
    const TSweep sweep = ComputeSweep(Request(VestaFields("200"), TSweepOver::Angle), control,
        TTableExecution::Parallel, &finished);
    EXPECT_TRUE(sweep.Cancelled);
    EXPECT_EQ(finished.load(), 90);
    for (const TComparisonRow& point : sweep.Points)
        EXPECT_EQ(point.Outcome, TRunOutcome::Cancelled);
    EXPECT_FALSE(sweep.BestModel.Found);
    EXPECT_TRUE(sweep.Family.empty());
}

// Stopped from another thread once the first point has come down: the
// points not yet flown end cancelled, those flown are the whole sweep's.
TEST_P(SweepTest, StopFromAnotherThreadEndsTheSweep)
{
    const TSweepRequest request = Request(VestaFields("200"), TSweepOver::Angle);
    const TSweep whole = Sweep(request);
    for (const TTableExecution execution :
        { TTableExecution::Parallel, TTableExecution::Sequential }) {
        SCOPED_TRACE(execution == TTableExecution::Parallel ? "parallel" : "sequential");
        TRunControl control;
        std::atomic<int> finished = 0;
        TSweep stopped;
        std::thread computing([&] {
            UseFullPrecision();
            stopped = ComputeSweep(request, control, execution, &finished);
        });
        while (finished.load() == 0)
            std::this_thread::yield();
        control.RequestStop();
        computing.join();

        EXPECT_TRUE(stopped.Cancelled);
        EXPECT_FALSE(stopped.BestModel.Found);
        ASSERT_EQ(stopped.Points.size(), whole.Points.size());
        int cancelled = 0;
        for (std::size_t index = 0; index < stopped.Points.size(); ++index) {
            const TComparisonRow& point = stopped.Points[index];
            if (point.Outcome == TRunOutcome::Cancelled) {
                ++cancelled;
                continue;
            }
            EXPECT_TRUE(SameBits(point.Flight.Range, whole.Points[index].Flight.Range));
        }
        EXPECT_GT(cancelled, 0);
    }
}

TEST_P(SweepTest, CsvHasTheHeaderAndARowPerPoint)
{
    TRunFields fields = VestaFields("50");
    fields.ContactHeight = QStringLiteral("2000");
    TSweepRequest request = Request(fields, TSweepOver::Angle);
    request.Points = 3;
    const TSweep sweep = Sweep(request);
    QStringList lines = SweepCsv(sweep).split(u'\n');
    EXPECT_EQ(lines.takeLast(), QString()) << "the text ends with a line feed";
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], SweepCsvHeader.join(u','));
    // Too low to reach 2000 m at 1 degree; high enough at 45,495 and 89,99.
    const QStringList low = lines[1].split(u',');
    EXPECT_EQ(low,
        QStringList({ "1", "50", "", "", "", "", "failed", "", "", low.value(9), "failed", "", "",
            low.value(13), "failed" }));
    EXPECT_EQ(lines[2].split(u',').value(0), QStringLiteral("45.495"));
    EXPECT_EQ(lines[2].split(u',').value(6), QStringLiteral("flown"));
    EXPECT_EQ(lines[3].split(u',').value(0), QStringLiteral("89.99"));
    EXPECT_TRUE(AnyPointFlown(sweep));
    EXPECT_TRUE(BestAngleLines(sweep).startsWith(QStringLiteral("best model: angle_deg=")));
}

INSTANTIATE_TEST_SUITE_P(Separators, SweepTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Comma" : "Point"; });
