#include <gtest/gtest.h>
#include <vector>

#include "Random.h"

namespace {

TEST(RandomTest, FirstNumbersInRange80FromTheStartingState)
{
    SetRandomState(0);
    std::vector<int> numbers;
    for (int i = 0; i < 12; ++i)
        numbers.push_back(Random(80));
    EXPECT_EQ(numbers, (std::vector<int> { 0, 2, 68, 16, 21, 53, 25, 12, 29, 34, 6, 37 }));
}

TEST(RandomTest, StateFollowsTheLinearCongruentialRule)
{
    SetRandomState(0);
    Random(80);
    EXPECT_EQ(RandomState(), 1u);
    Random(80);
    EXPECT_EQ(RandomState(), 134775814u);
    // The state wraps round modulo 2^32.
    SetRandomState(0xFFFFFFFFu);
    EXPECT_EQ(Random(80), 77);
    EXPECT_EQ(RandomState(), 4160191484u);
}

TEST(RandomTest, NumbersStayBelowTheRange)
{
    SetRandomState(0);
    for (int i = 0; i < 1000; ++i) {
        const int number = Random(80);
        ASSERT_GE(number, 0);
        ASSERT_LT(number, 80);
    }
}

} // namespace
