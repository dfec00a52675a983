#include <gtest/gtest.h>

#include "plot/scale_bar.h"

namespace {

struct BarCase {
    long long scale;
    double metres;
    const char* label;
};

TEST(ScaleBar, IsARoundLengthOfFewCentimetresOnPaper) {
    const BarCase cases[] = {
        {500, 20, "20 м"},       {1000, 50, "50 м"},        {2000, 100, "100 м"},     {5000, 200, "200 м"},
        {10000, 500, "500 м"},   {25000, 1000, "1 км"},     {50000, 2000, "2 км"},    {100000, 5000, "5 км"},
        {1000000, 50000, "50 км"}, {1, 0.05, "0,05 м"},     {1234567, 50000, "50 км"}, {16667, 1000, "1 км"},
    };
    for (const BarCase& expected : cases) {
        SCOPED_TRACE(expected.scale);
        const auto bar = plot::scaleBarFor(expected.scale, ",");
        ASSERT_TRUE(bar);
        EXPECT_DOUBLE_EQ(bar->metres, expected.metres);
        EXPECT_EQ(bar->label, expected.label);
        EXPECT_DOUBLE_EQ(bar->paperLength, expected.metres * 1000 / double(expected.scale));
    }
    for (long long scale = 1; scale < 10000000000LL; scale = scale * 3 + 1) {
        SCOPED_TRACE(scale);
        const auto bar = plot::scaleBarFor(scale, ",");
        ASSERT_TRUE(bar);
        EXPECT_GE(bar->paperLength, 24);
        EXPECT_LE(bar->paperLength, 60);
        EXPECT_GT(bar->divisions, 0);
    }
    EXPECT_FALSE(plot::scaleBarFor(0, ","));
    EXPECT_FALSE(plot::scaleBarFor(-500, ","));
}

}  // namespace
