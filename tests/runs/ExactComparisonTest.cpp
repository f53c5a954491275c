// A run beside its exact solutions: the journalled column is the journal's
// flight, the differences are in percent of it, and the round body's path
// for the picture starts at the launch point and ends on the contact sphere.

#include <gtest/gtest.h>

#include <cmath>

#include "Comparison.h"
#include "DistanceModeRun.h"
#include "ExactComparison.h"
#include "RunSink.h"
#include "SpeedModeRun.h"

namespace {

TRunReport DefaultRun(
    TRunMode mode, const char* contact, const char* speed = "200", const char* angle = "60")
{
    TRunFields request;
    request.Angle = QString::fromLatin1(angle);
    request.ContactHeight = QString::fromLatin1(contact);
    request.RequestedSpeed = QString::fromLatin1(speed);
    request.RequestedRange = QStringLiteral("50000");
    TSilentSink sink;
    TFlight flight;
    TRunControl control;
    TRunReport report;
    const TRunFields fields = CatalogueFields(0, request);
    if (mode == TRunMode::Speed)
        EXPECT_TRUE(RunSpeedModeWith(fields, flight, sink, true, control, report));
    else
        EXPECT_TRUE(RunDistanceModeWith(fields, flight, sink, true, control, report));
    return report;
}

} // namespace

TEST(ExactComparison, JournalledColumnIsTheJournalsFlight)
{
    const TRunReport report = DefaultRun(TRunMode::Speed, "0");
    const TExactComparison comparison = CompareWithExact(report, TRunMode::Speed);
    ASSERT_TRUE(RunFlown(comparison));
    EXPECT_EQ(JournalledValue(comparison, TExactQuantity::Range), report.Flight.Range);
    EXPECT_EQ(
        JournalledValue(comparison, TExactQuantity::ContactSpeed), report.Flight.ContactSpeed);
    EXPECT_EQ(JournalledValue(comparison, TExactQuantity::Steps), Real(report.Flight.StepCount));
    EXPECT_FALSE(JournalledValue(comparison, TExactQuantity::CentralAngle));
    EXPECT_FALSE(ModelValue(comparison, TExactQuantity::CentralAngle));
    EXPECT_FALSE(RoundBodyValue(comparison, TExactQuantity::Steps));
    // At 200 m/s and 60 degrees the flat model flies 24 % too far.
    const auto range = JournalledValue(comparison, TExactQuantity::Range);
    const auto sphere = PercentOf(RoundBodyValue(comparison, TExactQuantity::Range), range);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(double(*sphere), -19.25, 0.05);
    EXPECT_EQ(*sphere, ((comparison.RoundBody.Range - *range) / *range) * 100);
}

TEST(ExactComparison, DistanceRunComparesTheSearchsLastFlightAndItsSpeed)
{
    const TRunReport report = DefaultRun(TRunMode::Distance, "0");
    const TExactComparison comparison = CompareWithExact(report, TRunMode::Distance);
    ASSERT_TRUE(RunFlown(comparison));
    EXPECT_EQ(JournalledValue(comparison, TExactQuantity::Range),
        report.Journalled.FlightTime * report.Journalled.SpeedX);
    EXPECT_EQ(comparison.FoundSpeed, report.Flight.LaunchSpeed);
    EXPECT_EQ(comparison.RequestedRange, 50000);
    ASSERT_TRUE(comparison.ModelSpeedForRange);
    ASSERT_TRUE(comparison.RoundBodySpeedForRange);
    // At 60 degrees the flat model flies too far: the round body needs more.
    EXPECT_GT(*comparison.RoundBodySpeedForRange, *comparison.ModelSpeedForRange);
    EXPECT_NEAR(double(*comparison.ModelSpeedForRange), double(comparison.FoundSpeed),
        1e-6 * double(comparison.FoundSpeed));
}

TEST(ExactComparison, RoundBodyPathRunsFromTheLaunchToTheContactSphere)
{
    struct TCase {
        const char* name;
        const char* speed;
        const char* angle;
        const char* contact;
        TExactOutcome roundBody;
    };
    // At 230 m/s, 1 degree above the level, the round body's orbit passes
    // 86 km below the launch level: it never reaches a contact 100 km down,
    // which the model falls to. At 200 m/s and 60 degrees neither rises
    // 100 km.
    const TCase cases[] = {
        { "at the launch level", "200", "60", "0", TExactOutcome::Flown },
        { "below the launch level", "200", "60", "-2000", TExactOutcome::Flown },
        { "above the launch level", "200", "60", "1500", TExactOutcome::Flown },
        { "round body orbits while the model flies", "230", "1", "-100000", TExactOutcome::Orbits },
        { "neither reaches the contact height", "200", "60", "100000", TExactOutcome::Failed },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TExactComparison comparison = CompareWithExact(
            DefaultRun(TRunMode::Speed, c.contact, c.speed, c.angle), TRunMode::Speed);
        ASSERT_EQ(comparison.RoundBody.Outcome, c.roundBody);
        const std::vector<QPointF> path = RoundBodyPath(comparison);
        if (c.roundBody != TExactOutcome::Flown) {
            EXPECT_TRUE(path.empty());
            continue;
        }
        ASSERT_EQ(path.size(), 200u);
        const double radius = double(comparison.Launch.Radius);
        EXPECT_NEAR(path.front().x(), 0, 1e-6);
        EXPECT_NEAR(path.front().y(), 0, 1e-6);
        const QPointF end = path.back();
        EXPECT_NEAR(std::hypot(end.x(), end.y() + radius) - radius,
            double(comparison.Launch.ContactHeight), 1e-3);
        double top = 0;
        for (const QPointF& point : path)
            top = std::max(top, std::hypot(point.x(), point.y() + radius) - radius);
        // The highest of 200 points lies within the sampling's reach of the apex.
        EXPECT_NEAR(top, double(comparison.RoundBody.ApexHeight),
            1e-4 * double(comparison.RoundBody.ApexHeight));
    }
}
