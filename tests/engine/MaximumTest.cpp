// The maximiser on functions whose maximum is known: smooth crests inside
// the interval and next to its ends, maxima at the ends, and functions with
// no value on part of the interval.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ostream>

#include "Constants.h"
#include "Maximum.h"

namespace {

struct TKnownMaximum {
    const char* Name;
    Real (*Function)(Real);
    Real Low, High;
    Real Argument;
};

// sin(2x) - x / 10 is greatest where cos(2x) = 1/20; exp(-x) cos(x) at
// -pi/4 (the first of its crests on the interval); a lopsided bump; a crest
// closer to an end than the difference step; maxima at either end; a square
// root that has no value below its start, with its crest far from there and
// right next to it.
const TKnownMaximum KnownMaxima[] = {
    { "TiltedSine", [](Real x) { return std::sin(2 * x) - x / 10; }, 0, 1.5L,
        std::acos(0.05L) / 2 },
    { "DampedCosine", [](Real x) { return std::exp(-x) * std::cos(x); }, -2, 3, -Pi / 4 },
    { "LopsidedBump", [](Real x) { return x * x * std::exp(-x); }, 0.5L, 100, 2 },
    { "JustInsideTheStart", [](Real x) { return std::cos(x - 1.0001L); }, 1, 3, 1.0001L },
    { "RisingToTheEnd", [](Real x) { return std::log(x); }, 1, 7, 7 },
    { "FallingFromTheStart", [](Real x) { return -x * x; }, 0.25L, 360, 0.25L },
    { "ValuesFromAThreshold", [](Real x) { return std::sqrt(x - 0.3L) - x; }, 0, 2, 0.55L },
    { "CrestNextToTheThreshold", [](Real x) { return std::sqrt(x - 0.3L) - 1000 * x; }, 0, 2,
        0.3L + 0.25e-6L },
};

void PrintTo(const TKnownMaximum& row, std::ostream* out) { *out << row.Name; }

class KnownMaximum : public testing::TestWithParam<TKnownMaximum> { };

} // namespace

TEST_P(KnownMaximum, IsFoundToNeighbouringReals)
{
    const TKnownMaximum& row = GetParam();
    int evaluations = 0;
    const auto counted = [&](Real x) {
        ++evaluations;
        EXPECT_GE(x, row.Low);
        EXPECT_LE(x, row.High);
        return row.Function(x);
    };
    const TMaximum maximum = FindMaximum(counted, row.Low, row.High);
    EXPECT_LE(std::fabs(maximum.Argument - row.Argument), 1e-15L * std::fabs(row.Argument))
        << std::setprecision(21) << maximum.Argument << " against " << row.Argument;
    EXPECT_EQ(maximum.Value, row.Function(maximum.Argument));
    EXPECT_LE(evaluations, MaximumEvaluations);
}

INSTANTIATE_TEST_SUITE_P(Functions, KnownMaximum, testing::ValuesIn(KnownMaxima),
    [](const testing::TestParamInfo<TKnownMaximum>& info) { return info.param.Name; });
